// A line of good or bad news; unless told otherwise, hidden without a text.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: notice

    property alias text: label.text
    property bool good: true
    property bool shown: text !== ""

    implicitHeight: 60
    visible: shown
    radius: Theme.radius
    color: Theme.alpha(good ? Theme.good : Theme.bad, 0.16)
    border.color: good ? Theme.good : Theme.bad

    Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; name: notice.good ? "check" : "info"; color: label.color }
    Label {
        id: label

        anchors { fill: parent; leftMargin: 52; rightMargin: Theme.gap }
        wrapMode: Text.Wrap
        maximumLineCount: 2
        color: notice.good ? Theme.goodText : Theme.badText
    }
}
