import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.RedBlack

BettingTable {
    id: view

    component Suits: Row {
        id: signs

        property var suits

        anchors.centerIn: parent
        spacing: 10
        opacity: 0.25

        Repeater {
            model: signs.suits

            SuitSign { required property string modelData; width: 96; height: 96; suit: modelData; color: "white" }
        }
    }

    title: "Red & Black"
    feltColor: "#3A3F4F"
    feltRadius: 64
    nightColor: "#260C14"
    glowColor: Theme.bad
    chipSize: 30
    marks: ({ "1": { text: "R", color: Theme.bad }, "2": { text: "B", color: "#2C3040" } })

    Glow { x: 200; y: -20; width: 440; height: 340; color: Theme.alpha(Theme.bad, 0.7) }
    Glow { x: 400; y: -20; width: 440; height: 340; color: "black" }
    CardRow { anchors.horizontalCenter: parent.horizontalCenter; y: 56; cards: view.controller.cards; cardWidth: 92; spacing: 10 }
    Countdown { x: 454; y: 200; width: 92; controller: view.controller }

    BetSpot {
        x: 44; y: 48; width: 290; height: 246
        table: view; code: "1"; title: "RED"; titleSize: 32; color: Theme.bad

        Suits { suits: ["rs", "rp"] }
    }
    BetSpot {
        x: 666; y: 48; width: 290; height: 246
        table: view; code: "2"; title: "BLACK"; titleSize: 32; color: "#23263A"

        Suits { suits: ["bp", "bl"] }
    }
    Repeater {
        model: ["PAIR", "COLOR", "SEQUENCE", "PURE SEQUENCE", "SET"]

        BetSpot {
            required property int index
            required property string modelData

            x: 44 + index * 184.5; y: 310; width: 174; height: 162
            table: view; code: index + 3; title: modelData; titleSize: 16; color: "#8A6424"
        }
    }
}
