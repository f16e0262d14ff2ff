// One page of a panel: a heading, and its children in the room below.
import QtQuick
import Gamehall.Ui

Item {
    default property alias content: body.data
    property alias title: heading.text
    property alias hint: hint.text

    anchors.fill: parent

    Label { id: heading; width: parent.width; size: Theme.fontLarge + 2; weight: Font.Bold }
    Label {
        id: hint

        anchors { top: heading.bottom; topMargin: 2 }
        width: parent.width
        size: Theme.fontSmall + 1
        color: Theme.muted
    }
    Item {
        id: body

        anchors { fill: parent; topMargin: hint.text ? 70 : 46 }
    }
}
