import QtQuick
import Gamehall.Account
import Gamehall.Ui

Page {
    id: page

    required property QRCodeScanner crypto

    title: "Deposit with crypto"
    hint: "Say how many coins you want, and you get an address to pay to."

    Row {
        spacing: 16

        Field { id: coins; objectName: "crypto.coins"; width: 420; label: "Coins"; inputMethodHints: Qt.ImhFormattedNumbersOnly }
        Button {
            objectName: "crypto.submit"
            width: 240
            height: coins.height
            kind: "gold"
            text: "Place order"
            enabled: !page.crypto.ordering
            onClicked: page.crypto.placeOrder(coins.text)
        }
    }
    Item {
        anchors { fill: parent; topMargin: 92 }

        Spinner { anchors.centerIn: parent; visible: page.crypto.ordering }
        EmptyState { anchors.centerIn: parent; visible: !order.visible && !page.crypto.ordering; emoji: "🪙"; text: "No order yet" }
        Tile {
            id: order

            width: parent.width
            height: 250
            visible: page.crypto.payAddress !== ""
            tint: Theme.blue

            Column {
                anchors { fill: parent; margins: 28 }
                spacing: Theme.gap

                Label { text: "Send exactly" }
                Label {
                    width: parent.width
                    text: page.crypto.payAmount + " " + page.crypto.coinType
                    size: Theme.fontHuge
                    weight: Font.ExtraBold
                    color: Theme.goldLight
                    bottomPadding: 14
                }
                Field {
                    objectName: "crypto.address"
                    width: parent.width
                    label: "To this address"
                    text: page.crypto.payAddress
                    color: Theme.text
                    readOnly: true
                }
            }
        }
    }
}
