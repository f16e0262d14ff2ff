// Some of a game's card slots, side by side.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Row {
    id: row

    required property CardSlots cards
    property var indexes: [0, 1, 2]
    property real cardWidth: 100
    property bool highlighted: false

    spacing: 12

    Repeater {
        model: row.indexes

        PlayingCard {
            required property int modelData

            width: row.cardWidth
            name: row.cards.names[modelData] ?? ""
            turn: row.cards.turn
            highlighted: row.highlighted
        }
    }
}
