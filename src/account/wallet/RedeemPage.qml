// The four wallet figures over the sums that can be withdrawn.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Item {
    id: page

    required property WithDrawalLogs controller

    component Figure: Rectangle {
        property alias title: title.text
        property alias amount: amount.text
        property bool leading: false

        width: tiles.tileWidth
        height: 84
        radius: Theme.radius
        color: Theme.well
        border.color: leading ? Theme.gold : Theme.line

        Label { id: title; x: 18; y: 12; size: Theme.fontSmall; color: Theme.muted }
        Label {
            id: amount

            x: 18
            y: 36
            width: parent.width - 2 * x
            size: Theme.fontTitle
            weight: Font.ExtraBold
            color: parent.leading ? Theme.goldLight : Theme.text
        }
    }

    anchors.fill: parent

    Row {
        spacing: Theme.gap

        Figure { title: "Total"; amount: page.controller.wallet }
        Figure { title: "Bonus"; amount: page.controller.bonusWallet }
        Figure { title: "Winnings"; amount: page.controller.winningWallet; leading: true }
        Figure { title: "Unutilized"; amount: page.controller.unutilizedWallet }
    }
    TileGrid {
        id: tiles

        anchors { fill: parent; topMargin: 104 }
        tileHeight: 222
        loading: page.controller.loading
        emptyText: "No withdrawal options to show"
        model: page.controller.options
        delegate: Tile {
            id: tile

            required property int index
            required property string title
            required property string coin
            required property string amount
            required property url picture

            width: tiles.tileWidth
            height: tiles.tileHeight
            tint: Theme.blue

            Column {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 6

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 72
                    height: 72
                    radius: Theme.radius
                    address: tile.picture

                    Emoji { anchors.centerIn: parent; visible: !parent.ready; text: "💰"; size: 60 }
                }
                Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: tile.title; size: Theme.fontSmall }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.coin + " coins"
                    size: Theme.fontLarge
                    weight: Font.ExtraBold
                    color: Theme.goldLight
                }
            }
            Button {
                objectName: "redeem." + tile.index
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                kind: "good"
                text: "Withdraw " + tile.amount
                enabled: !page.controller.withdrawing
                onClicked: page.controller.redeemClick(tile.index)
            }
        }
    }
}
