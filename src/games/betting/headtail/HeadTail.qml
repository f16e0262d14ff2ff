import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.HeadTail

BettingTable {
    id: view

    title: "Head & Tail"
    feltColor: "#43278A"
    feltRadius: 200
    nightColor: "#1D1440"
    glowColor: Theme.violet
    marks: ({ "0": { text: "H", color: Theme.gold }, "1": { text: "T", color: "#51658F" } })
    overChips: TossedCoin { x: 405; y: 130; toss: view.controller.toss; face: view.controller.face }

    Glow { x: 280; y: 5; width: 440; height: 440; rays: 24; color: Theme.alpha(Theme.goldLight, 0.55) }
    Rectangle {
        x: 387; y: 114; width: 226; height: 226
        radius: width / 2
        color: Theme.alpha(Theme.well, 0.55)
        border { color: Theme.goldDark; width: 3 }
    }
    Countdown { x: 452; y: 366; width: 96; controller: view.controller }

    BetSpot {
        x: 78; y: 96; width: 288; height: 320; radius: 56
        table: view; code: "0"; title: "HEAD"; titleSize: 34; color: "#B5801C"

        CoinFace { anchors.centerIn: parent; width: 170; height: 170; side: "0"; opacity: 0.35 }
    }
    BetSpot {
        x: 634; y: 96; width: 288; height: 320; radius: 56
        table: view; code: "1"; title: "TAIL"; titleSize: 34; color: "#51658F"

        CoinFace { anchors.centerIn: parent; width: 170; height: 170; side: "1"; opacity: 0.35 }
    }
}
