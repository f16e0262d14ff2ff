// The bots' seats, three down each side of the canvas, with their caption.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Item {
    id: seats

    required property Item table
    property color coinColor: Theme.gold

    anchors.fill: parent
    visible: repeater.count > 0

    Repeater {
        id: repeater

        model: seats.table.controller.players.seats

        Seat {
            id: seat

            required property int index
            required property var model

            x: index % 2 ? seats.width - width - 12 : 12
            y: 128 + Math.floor(index / 2) * 148
            name: model.name
            amount: model.coin
            amountColor: seats.coinColor
            image: model.face
            empty: !model.taken
            fallback: ["👩🏽", "👨🏽", "🧔🏽", "👩🏻", "👳🏽", "👩🏾"][index]

            ChipPlace { x: seat.width / 2; y: seat.avatarSize / 2; chipLayer: seats.table.chipLayer; name: "bot." + seat.index }
        }
    }
    Caption { x: 12; y: 556 }
}
