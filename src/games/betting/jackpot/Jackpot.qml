import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.Jackpot

BettingTable {
    id: view

    title: "Jackpot Teen Patti"
    feltVisible: false
    nightColor: "#33103F"
    glowColor: "#D03BB0"
    markWidth: 68
    marks: ({
        "1": { name: "HIGH CARD", text: "High", color: "#51658F", example: ["bpa", "rs9", "bl4"] },
        "2": { name: "PAIR", text: "Pair", color: Theme.blue, example: ["rsk", "blk", "rp7"] },
        "3": { name: "COLOR", text: "Color", color: Theme.good, example: ["rs2", "rs8", "rsq"] },
        "4": { name: "SEQUENCE", text: "Seq", color: Theme.orange, example: ["bl5", "rp6", "bp7"] },
        "5": { name: "PURE SEQUENCE", text: "Pure", color: Theme.violet, example: ["bpj", "bpq", "bpk"] },
        "6": { name: "SET", text: "Set", color: Theme.bad, example: ["rpa", "bla", "rsa"] }
    })

    Glow { x: 50; y: -170; width: 900; height: 640; rays: 28; color: Theme.alpha(Theme.gold, 0.6) }
    Marquee {
        x: 230; y: 34; width: 540; height: 256
        tint: "#7A1748"
        running: view.controller.bettingBanner || view.controller.cards.turn > 0

        CardRow { anchors.centerIn: parent; cards: view.controller.cards; cardWidth: 126; spacing: 22 }
    }
    Panel {
        x: -70; y: 52; width: 260; height: 220
        tint: "#3A1650"
        trimmed: true

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 14; text: "BIG WINNER"; weight: Font.Black; font.letterSpacing: 2; color: Theme.gold }
        Glow { anchors { fill: winner; margins: -40 } rays: 12; color: Theme.gold }
        Avatar { id: winner; anchors.centerIn: parent; width: 104; image: view.controller.bigWinnerPicture; fallback: "🏆" }
        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            horizontalAlignment: Text.AlignHCenter
            text: view.controller.bigWinnerName
            maximumLineCount: 1
            size: Theme.fontLarge
            weight: Font.Bold
        }
    }
    Panel {
        x: 810; y: 52; width: 260; height: 220
        tint: "#3A1650"
        trimmed: true

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 14; text: "TIME TO BET"; weight: Font.Black; font.letterSpacing: 2; color: Theme.gold }
        Countdown { anchors { centerIn: parent; verticalCenterOffset: 16 } width: 140; controller: view.controller }
    }
    Repeater {
        model: 6

        HandBox {
            required property int index

            x: -70 + index * 192; y: 306; width: 180; height: 198
            table: view
            code: index + 1
            title: view.marks[index + 1].name
            color: view.marks[index + 1].color
            example: view.marks[index + 1].example
        }
    }
}
