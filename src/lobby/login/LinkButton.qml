// A button that looks like a link.
import QtQuick
import Gamehall.Ui

TapArea {
    id: link

    property alias color: label.color
    property alias size: label.size

    implicitWidth: label.implicitWidth + 24

    Label {
        id: label

        anchors.centerIn: parent
        text: link.text
        size: Theme.fontBody - 1
        weight: Font.DemiBold
        color: Theme.gold
        opacity: link.down ? 0.6 : 1
    }
}
