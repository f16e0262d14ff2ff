// A badge as wide as its text.
import QtQuick
import Gamehall.Ui

Rectangle {
    property alias text: label.text
    property alias textColor: label.color
    property alias size: label.size

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + label.size * 1.4)
    implicitHeight: Math.round(label.size * 1.8)
    radius: height / 2
    color: Theme.glass
    border.color: Theme.alpha(Theme.text, 0.18)

    Label {
        id: label

        anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
        horizontalAlignment: Text.AlignHCenter
        size: Theme.fontSmall
        weight: Font.DemiBold
        color: parent.color.hslLightness > 0.6 ? Theme.ink : Theme.text
    }
}
