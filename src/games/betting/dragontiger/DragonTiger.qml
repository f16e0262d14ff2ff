import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.DragonTiger

BettingTable {
    id: view

    readonly property string winner: controller.winner

    title: "Dragon vs Tiger"
    subtitle: controller.gameId ? "Game ID: " + controller.gameId : ""
    feltColor: "#6B1626"
    nightColor: "#2A1020"
    glowColor: "#B8452E"
    marks: ({
        "0": { name: "Dragon", text: "D", color: Theme.blue },
        "1": { name: "Tiger", text: "T", color: Theme.orange },
        "2": { name: "Tie", text: "=", color: Theme.good }
    })
    actions: Button { objectName: "history"; glyph: "history"; text: "History"; onClicked: view.controller.showHistoryPrediction() }
    overChips: Banner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        shown: view.winner !== ""
        text: view.winner === "2" ? "Tie" : (view.marks[view.winner]?.name ?? "") + " wins"
        color: view.marks[view.winner]?.color ?? Theme.good
    }

    Fighter { x: 130; y: 40; emoji: "🐉"; color: Theme.blue; mirrored: true; won: view.winner === "0"; beaten: view.winner === "1" }
    Fighter { x: 720; y: 40; emoji: "🐅"; color: Theme.orange; won: view.winner === "1"; beaten: view.winner === "0" }
    CardRow { x: 316; y: 44; cards: view.controller.cards; indexes: [0]; cardWidth: 104; highlighted: view.winner === "0" }
    CardRow { x: 580; y: 44; cards: view.controller.cards; indexes: [1]; cardWidth: 104; highlighted: view.winner === "1" }
    Countdown { x: 452; y: 68; width: 96; controller: view.controller }

    BetSpot {
        x: 58; y: 212; width: 326; height: 254
        table: view; code: "0"; title: "DRAGON"; color: Theme.blue

        Emoji { anchors.centerIn: parent; text: "🐲"; size: 150; opacity: 0.22 }
    }
    BetSpot {
        x: 396; y: 212; width: 208; height: 254
        table: view; code: "2"; title: "TIE"; color: Theme.good

        Emoji { anchors.centerIn: parent; text: "☯️"; size: 110; opacity: 0.16 }
    }
    BetSpot {
        x: 616; y: 212; width: 326; height: 254
        table: view; code: "1"; title: "TIGER"; color: Theme.orange

        Emoji { anchors.centerIn: parent; text: "🐯"; size: 150; opacity: 0.22 }
    }

    HistoryPanel { parent: view; history: view.controller.history; marks: view.marks }
}
