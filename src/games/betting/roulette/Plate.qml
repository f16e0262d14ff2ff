// A small gold-edged plate: a title over a column of its children.
import QtQuick
import Gamehall.Ui

Rectangle {
    default property alias content: column.data
    property alias title: title.text

    radius: Theme.radius
    color: Theme.alpha(Theme.well, 0.72)
    border.color: Theme.goldDark

    Label { id: title; x: 12; y: 8; size: Theme.fontTiny; weight: Font.Bold; color: Theme.gold }
    Column { id: column; anchors { fill: parent; margins: 12; topMargin: 27 } }
}
