import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.SevenUpDown

BettingTable {
    id: view

    property color downColor: Theme.bad
    property color sevenColor: "#B5801C"
    property color upColor: Theme.good
    property real spotRadius: 18

    component Watermark: Label {
        anchors.centerIn: parent
        size: 96
        weight: Font.Black
        opacity: 0.16
    }

    title: "7 Up Down"
    feltColor: "#174C96"
    markWidth: 50
    marks: ({
        "0": { text: "0-6", color: downColor },
        "1": { text: "8-12", color: upColor },
        "2": { text: "7", color: sevenColor }
    })
    overChips: DiceJar {
        property real out: view.controller.jarOut ? 1 : 0

        x: 372
        y: -6 + 130 * out
        scale: 0.66 + 0.6 * out
        sum: view.controller.sum
        shaking: view.controller.shaking

        Behavior on out { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutQuad } }
    }

    Glow { x: 340; y: -20; width: 320; height: 280; rays: 16; color: Theme.alpha(Theme.goldLight, 0.6) }
    BetSpot {
        x: 64; y: 66; width: 316; height: 380; radius: view.spotRadius
        table: view; code: "0"; title: "▼ DOWN  2–6"; color: view.downColor

        Watermark { text: "2–6" }
    }
    BetSpot {
        x: 394; y: 226; width: 212; height: 220; radius: view.spotRadius
        table: view; code: "2"; title: "LUCKY 7"; color: view.sevenColor

        Watermark { text: "7" }
    }
    BetSpot {
        x: 620; y: 66; width: 316; height: 380; radius: view.spotRadius
        table: view; code: "1"; title: "▲ UP  8–12"; color: view.upColor

        Watermark { text: "8–12" }
    }
    Countdown { parent: view; x: 906; y: 620; width: 88; controller: view.controller }
}
