// A countdown: a ring filled to `progress`, 0 to 1. With `text` it is a dial that shows the number.
import QtQuick
import Gamehall.Ui

Item {
    id: ring

    property real progress: 1
    property color color: progress < 0.25 ? Theme.badText : Theme.gold
    property real thickness: Math.max(4, width / 14)
    property string text

    implicitWidth: 84
    implicitHeight: width

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: ring.text ? Theme.glass : "transparent"
        border { color: Theme.alpha(Theme.well, 0.85); width: ring.thickness }
    }
    Arc {
        anchors.fill: parent
        sweep: ring.progress
        thickness: ring.thickness
        color: ring.color
    }
    Label {
        anchors { fill: parent; margins: ring.thickness + 2 }
        horizontalAlignment: Text.AlignHCenter
        text: ring.text
        size: Math.max(1, ring.width * (text.length > 2 ? 0.32 : 0.42))
        fontSizeMode: Text.HorizontalFit
        weight: Font.ExtraBold
    }
}
