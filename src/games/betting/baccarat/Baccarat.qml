import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.Baccarat

BettingTable {
    id: view

    // One side's two cards, and its third if there is one.
    component Hand: Rectangle {
        id: hand

        required property int first
        required property int third
        property alias text: name.text
        property alias tint: name.color
        property bool won

        y: 48
        width: 320
        height: 150
        radius: Theme.radiusLarge
        color: Theme.alpha(Theme.well, 0.3)
        border { color: Theme.alpha(Theme.gold, 0.6); width: 2 }

        CardRow {
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            cards: view.controller.cards
            indexes: [hand.first, hand.first + 1].concat(cards.names.length > hand.third ? [hand.third] : [])
            cardWidth: 82
            highlighted: hand.won
        }
        Pill { id: name; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } size: Theme.fontTiny }
    }

    title: "Baccarat"
    feltColor: "#11693F"
    feltRadius: 140
    nightColor: "#14221C"
    glowColor: Theme.goldDark
    marks: ({
        "0": { text: "P", color: Theme.blue },
        "1": { text: "B", color: Theme.bad },
        "2": { text: "T", color: Theme.good },
        "3": { text: "PP", color: "#1F4C96" },
        "4": { text: "BP", color: "#8A1C2C" }
    })

    Hand { x: 104; first: 0; third: 4; text: "PLAYER"; tint: Theme.blue; won: view.controller.spot("0").lit }
    Hand { x: 576; first: 2; third: 5; text: "BANKER"; tint: Theme.bad; won: view.controller.spot("1").lit }
    Countdown { x: 450; y: 72; width: 100; controller: view.controller }

    BetSpot {
        x: 52; y: 214; width: 140; height: 190; radius: 30
        table: view; code: "3"; title: "PLAYER\nPAIR"; titleSize: 20; color: view.marks["3"].color
    }
    BetSpot {
        x: 202; y: 214; width: 210; height: 256; radius: 30
        table: view; code: "0"; title: "PLAYER"; color: Theme.blue

        Emoji { anchors.centerIn: parent; text: "🎩"; size: 110; opacity: 0.3 }
    }
    BetSpot {
        x: 422; y: 214; width: 156; height: 256; radius: 30
        table: view; code: "2"; title: "TIE"; color: "#A8801F"

        Emoji { anchors.centerIn: parent; text: "⚖️"; size: 96; opacity: 0.3 }
    }
    BetSpot {
        x: 588; y: 214; width: 210; height: 256; radius: 30
        table: view; code: "1"; title: "BANKER"; color: Theme.bad

        Emoji { anchors.centerIn: parent; text: "🏛️"; size: 110; opacity: 0.3 }
    }
    BetSpot {
        x: 808; y: 214; width: 140; height: 190; radius: 30
        table: view; code: "4"; title: "BANKER\nPAIR"; titleSize: 20; color: view.marks["4"].color
    }
}
