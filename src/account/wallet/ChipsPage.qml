// The chip plans, each with its price on the button that orders it, over the last order's status.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Page {
    id: page

    required property AddChips chips

    title: "Buy chips"
    hint: "Tap a price to pay it in your UPI app."

    TileGrid {
        id: tiles

        anchors { fill: parent; bottomMargin: 72 }
        tileHeight: 204
        loading: page.chips.loading
        emptyText: "No chip plans to show"
        model: page.chips.plans
        delegate: Tile {
            id: tile

            required property int index
            required property string planId
            required property string coin
            required property string price

            width: tiles.tileWidth
            height: tiles.tileHeight
            tint: [Theme.felt, Theme.blue, Theme.violet, Theme.orange][Math.min(Math.max(index, 0) >> 1, 3)] // a tile on its way out has -1

            Glow { anchors { fill: parent; bottomMargin: 90 } color: Theme.alpha(Theme.goldLight, 0.25) }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                spacing: -36

                Repeater {
                    model: Math.min(tile.index + 1, 5)

                    Emoji { text: "🪙"; size: 64 }
                }
            }
            Label {
                y: 88
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.coin + " chips"
                size: Theme.fontTitle - 2
                weight: Font.ExtraBold
                color: Theme.goldLight
            }
            Button {
                objectName: "chips." + tile.index
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                kind: "gold"
                text: "Pay " + tile.price
                size: Theme.fontLarge - 2
                enabled: !page.chips.ordering
                onClicked: page.chips.placeOrder(tile.planId)
            }
        }
    }
    Button {
        id: check

        objectName: "chips.status"
        anchors.bottom: parent.bottom
        glyph: "refresh"
        text: "Check payment"
        onClicked: page.chips.checkStatus()
    }
    Label {
        anchors { left: check.right; leftMargin: 16; right: parent.right; verticalCenter: check.verticalCenter }
        text: page.chips.statusText || (page.chips.orderId === "0" ? "" : "Order " + page.chips.orderId + " is placed")
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
}
