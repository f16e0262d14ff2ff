// The player's picture, name and wallet.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Item {
    id: seat

    required property Item table

    implicitWidth: 250
    implicitHeight: 76

    Panel {
        anchors { fill: parent; leftMargin: 30; topMargin: 6; bottomMargin: 6 }
        radius: height / 2
        tint: Theme.well
        border.color: Theme.goldDark

        Label {
            anchors { left: parent.left; right: parent.right; leftMargin: 58; rightMargin: 20 }
            y: 8
            text: seat.table.controller.playerName
            maximumLineCount: 1
            size: Theme.fontSmall
        }
        Emoji { x: 56; y: 31; text: "🪙"; size: 24 }
        Label {
            objectName: "wallet"
            anchors { left: parent.left; right: parent.right; leftMargin: 86; rightMargin: 14 }
            y: 29
            text: seat.table.controller.wallet
            size: Theme.fontLarge
            weight: Font.Bold
            color: Theme.goldLight
        }
    }
    Avatar {
        width: seat.height
        image: seat.table.controller.profile.sprite
        fallback: "😎"

        ChipPlace { anchors.centerIn: parent; chipLayer: seat.table.chipLayer; name: "player" }
    }
}
