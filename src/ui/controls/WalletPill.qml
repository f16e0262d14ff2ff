// The player's balance.
import QtQuick
import Gamehall.Ui

Rectangle {
    property alias text: amount.text

    implicitWidth: Math.max(160, amount.implicitWidth + 78)
    implicitHeight: Theme.touch
    radius: height / 2
    color: Theme.glass
    border { color: Theme.alpha(Theme.gold, 0.55); width: 1.5 }

    Emoji {
        anchors { left: parent.left; leftMargin: 9; verticalCenter: parent.verticalCenter }
        text: "🪙"
        size: 40
    }
    Label {
        id: amount

        objectName: "wallet"
        anchors { fill: parent; leftMargin: 56; rightMargin: 18 }
        size: Theme.fontLarge
        weight: Font.Bold
        color: Theme.goldLight
    }
}
