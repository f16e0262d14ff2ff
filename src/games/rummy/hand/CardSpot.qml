// A place on the felt for a card. It pulses while `hinted`, and lights up while a card is held over it.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: spot

    property alias text: label.text
    property bool hinted: false
    property bool aimedAt: false

    height: Math.round(width * 1.4)
    radius: 8
    color: aimedAt ? Theme.alpha(Theme.gold, 0.4) : Theme.alpha(Theme.well, 0.28)
    border { color: Theme.alpha(Theme.gold, aimedAt ? 1 : 0.65); width: 2 }

    Rectangle {
        id: halo

        anchors { fill: parent; margins: spot.aimedAt ? -10 : -6 }
        visible: spot.hinted || spot.aimedAt
        radius: 13
        color: "transparent"
        border { color: Theme.goldLight; width: 4 }

        SequentialAnimation on opacity {
            running: halo.visible
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.35; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.35; to: 1; duration: 600; easing.type: Easing.InOutSine }
        }
    }
    Label {
        id: label

        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        size: Theme.fontSmall + 1
        weight: Font.DemiBold
        color: Theme.goldLight
    }
}
