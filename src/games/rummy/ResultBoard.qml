// Everybody's hand and score after a game, with the countdown to the next one or the match's last word.
import QtQuick
import Gamehall.Ui
import Gamehall.Rummy

Dialog {
    id: board

    required property RummyTable table
    property alias buttons: extraButtons.data
    readonly property real rowHeight: table.results.count > 4 ? 78 : 92
    readonly property real cardWidth: table.results.count > 4 ? 48 : 53
    readonly property var columnWidths: [170, 124, 80, 96, 70]

    component Cell: Label {
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        weight: Font.DemiBold
    }

    shown: table.boardShown
    title: table.matchOver ? "Final result" : "Result"
    closable: false
    padding: 16
    panelWidth: 1230
    panelHeight: headerHeight + 2 * padding + header.height + rows.count * (rowHeight + rows.spacing) + 68

    Row {
        anchors { right: parent.right; rightMargin: 10; bottom: parent.top; bottomMargin: 22 }
        spacing: Theme.gap

        Label { anchors.verticalCenter: parent.verticalCenter; text: "Wild card"; size: Theme.fontSmall; color: Theme.muted }
        PlayingCard { width: 41; name: board.table.boardWildCard }
    }
    Row {
        id: header

        height: 24

        Repeater {
            model: ["Player", "Result", "Score", "Won", "Other", "Cards"]

            Cell {
                required property int index
                required property string modelData

                width: board.columnWidths[index] ?? 640
                height: 16
                text: modelData
                size: Theme.fontSmall
                color: Theme.gold
            }
        }
    }
    ListView {
        id: rows

        anchors { fill: parent; topMargin: header.height; bottomMargin: 62 }
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: board.table.results

        delegate: Rectangle {
            id: row

            required property string name
            required property string result
            required property string score
            required property string win
            required property var cards
            required property var wildSlots
            required property bool own
            readonly property bool won: result === "Winner"

            width: rows.width
            height: board.rowHeight
            radius: Theme.radius
            color: won ? Theme.alpha(Theme.gold, 0.16) : Theme.alpha(Theme.raised, 0.45)
            border { color: Theme.gold; width: own ? 1 : 0 }

            Row {
                height: parent.height

                Cell { width: board.columnWidths[0]; padding: 8; text: row.name; color: row.own ? Theme.goldLight : Theme.text }
                Item {
                    width: board.columnWidths[1]
                    height: parent.height

                    Pill {
                        anchors.centerIn: parent
                        width: 104
                        text: row.result
                        color: row.won ? Theme.gold : row.result === "Dropped" ? Theme.line : Theme.bad
                    }
                }
                Cell { width: board.columnWidths[2]; text: row.score; size: Theme.fontLarge }
                Cell {
                    width: board.columnWidths[3]
                    text: row.win
                    size: Theme.fontLarge
                    fontSizeMode: Text.HorizontalFit
                    color: row.win > 0 ? Theme.goodText : row.win < 0 ? Theme.badText : Theme.text
                }
                Cell { width: board.columnWidths[4]; text: "0"; color: Theme.muted }

                Repeater {
                    model: row.cards

                    Item {
                        id: slot

                        required property int index
                        required property string modelData

                        width: 33
                        height: row.height

                        PlayingCard {
                            anchors.verticalCenter: parent.verticalCenter
                            width: board.cardWidth
                            visible: name !== ""
                            name: slot.modelData

                            JokerBadge { visible: row.wildSlots.includes(slot.index) }
                        }
                    }
                }
            }
        }
    }
    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touch

        Row { id: extraButtons }
        Label {
            anchors.centerIn: parent
            text: board.table.countdownText
            size: Theme.fontTitle - 2
            weight: Font.Bold
            color: board.table.matchOver ? Theme.goldLight : Theme.text
        }
        Button {
            objectName: "board.leave"
            anchors.right: parent.right
            kind: board.table.matchOver ? "gold" : "plain"
            glyph: "exit"
            text: board.table.matchOver ? "Back to the lobby" : "Leave"
            onClicked: board.table.leave()
        }
    }
}
