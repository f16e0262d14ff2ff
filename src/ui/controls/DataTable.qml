// Rows under a header. `model` is a list model or an array; each of `columns` is an object with
//   title   the heading
//   role    the row's member to show, or `text`: (row, index) => string
//   weight  its share of the width, 1 unless given
//   align   Text.AlignHCenter unless given
//   color   a colour, or (row, index) => colour
// With `actionText` (a string, or (row, index) => string) each row ends in a button named ACTIONNAME.INDEX.
import QtQuick
import Gamehall.Ui

Item {
    id: table

    property var columns: []
    property alias model: list.model
    readonly property alias count: list.count
    property bool loading: false
    property alias emptyText: empty.text
    property alias emptyEmoji: empty.emoji
    property var actionText: ""
    property var actionKind: "gold"
    property var actionEnabled: true
    property string actionName: "row"
    property string actionTitle
    property real actionWidth: 150
    property real rowHeight: actionText ? 68 : 52
    property int size: Theme.fontBody - 1
    readonly property real unitWidth: (width - 2 * Theme.gap - (actionText ? actionWidth : 0))
                                      / Math.max(1, columns.reduce((sum, column) => sum + (column.weight ?? 1), 0))

    signal actionTapped(int index, var row)

    function valueFor(setting, row, index) {
        return typeof setting === "function" ? setting(row, index) : setting
    }

    component Cell: Label {
        property var column: ({})

        height: parent.height
        leftPadding: 6
        rightPadding: 6
        horizontalAlignment: column.align ?? Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }

    Rectangle {
        id: header

        width: parent.width
        height: 46
        radius: Theme.radiusSmall + 2
        color: Theme.well
        border.color: Theme.line

        Row {
            x: Theme.gap
            height: parent.height

            Repeater {
                model: table.columns.length

                Cell {
                    required property int index

                    column: table.columns[index] ?? ({})
                    width: table.unitWidth * (column.weight ?? 1)
                    text: column.title ?? ""
                    size: Theme.fontSmall
                    weight: Font.Bold
                    color: Theme.gold
                }
            }
            Cell {
                width: table.actionWidth
                text: table.actionTitle
                size: Theme.fontSmall
                weight: Font.Bold
                color: Theme.gold
            }
        }
    }
    ListView {
        id: list

        anchors { fill: parent; topMargin: header.height + 6 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: line

            required property int index
            required property var model
            readonly property var row: model.modelData ?? model

            width: list.width
            height: table.rowHeight
            radius: Theme.radiusSmall + 2
            color: Theme.alpha(Theme.raised, index % 2 ? 0.1 : 0.5)

            Row {
                x: Theme.gap
                height: parent.height

                Repeater {
                    model: table.columns.length

                    Cell {
                        required property int index

                        column: table.columns[index] ?? ({})
                        width: table.unitWidth * (column.weight ?? 1)
                        text: table.valueFor(column.text, line.row, line.index) ?? line.row[column.role] ?? ""
                        color: table.valueFor(column.color, line.row, line.index) ?? Theme.text
                        size: table.size
                    }
                }
            }
            Loader {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                active: Boolean(table.actionText)
                sourceComponent: Button {
                    objectName: table.actionName + "." + line.index
                    width: table.actionWidth
                    visible: text !== ""
                    text: table.valueFor(table.actionText, line.row, line.index) ?? ""
                    kind: table.valueFor(table.actionKind, line.row, line.index)
                    enabled: table.valueFor(table.actionEnabled, line.row, line.index)
                    onClicked: table.actionTapped(line.index, line.row)
                }
            }
        }
    }
    ScrollMark { view: list }
    Spinner {
        anchors.centerIn: list
        visible: table.loading && list.count === 0
    }
    EmptyState {
        id: empty

        anchors.centerIn: list
        visible: !table.loading && list.count === 0
    }
}
