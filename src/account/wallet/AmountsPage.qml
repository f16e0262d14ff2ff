// Twenty round sums to start a deposit with.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Page {
    id: page

    signal picked(int amount)

    title: "Add money"
    hint: "Pick a sum to pay by QR code."

    TileGrid {
        id: tiles

        anchors.fill: parent
        columns: 5
        tileHeight: 114
        model: [100, 200, 300, 400, 500, 600, 700, 800, 900, 1000,
                1500, 2000, 2500, 3000, 4000, 5000, 7500, 10000, 15000, 20000]
        delegate: TapArea {
            id: sum

            required property int index
            required property int modelData

            objectName: "amounts." + index
            width: tiles.tileWidth
            height: tiles.tileHeight
            onClicked: page.picked(modelData)

            Tile { anchors.fill: parent; tint: sum.index < 10 ? Theme.felt : Theme.blue }
            Emoji { y: 14; anchors.horizontalCenter: parent.horizontalCenter; text: sum.index < 10 ? "🪙" : "💰"; size: 46 }
            Label {
                y: 68
                anchors.horizontalCenter: parent.horizontalCenter
                text: sum.modelData
                size: Theme.fontLarge + 2
                weight: Font.ExtraBold
                color: Theme.goldLight
            }
        }
    }
}
