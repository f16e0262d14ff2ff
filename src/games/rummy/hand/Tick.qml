// One of the things that a hand needs, ticked once it has it.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: tick

    property alias text: label.text
    property bool ticked

    width: label.x + label.width + 14
    height: 38
    radius: height / 2
    color: ticked ? Theme.alpha(Theme.good, 0.25) : Theme.glass
    border.color: ticked ? Theme.good : Theme.line

    Rectangle {
        x: 8
        y: 8
        width: 22
        height: 22
        radius: 11
        color: tick.ticked ? Theme.good : "transparent"
        border { color: tick.ticked ? Theme.goodText : Theme.line; width: 2 }

        Icon { anchors.centerIn: parent; visible: tick.ticked; name: "check"; size: 15 }
    }
    Label {
        id: label

        x: 37
        height: parent.height
        size: Theme.fontSmall
        weight: Font.DemiBold
        color: tick.ticked ? Theme.goodText : Theme.muted
    }
}
