// A few cards spread as in a hand.
import QtQuick
import Gamehall.Ui

Item {
    id: fan

    property var names: []
    property real cardWidth: 64
    property real spread: 17

    width: 176
    height: cardWidth * 1.4

    Repeater {
        model: fan.names

        CardFace {
            required property int index
            required property string modelData
            readonly property real offset: index - (fan.names.length - 1) / 2

            x: (fan.width - width) / 2 + offset * fan.spread * 0.7
            width: fan.cardWidth
            height: fan.height
            name: modelData
            transformOrigin: Item.Bottom
            rotation: offset * fan.spread
        }
    }
}
