import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.ColorPrediction

BettingTable {
    id: view

    title: "Color Prediction"
    feltColor: "#2B2F7A"
    feltRadius: 64
    glowColor: Theme.violet
    chipSize: 40

    Item {
        x: 36; y: 72; width: 388; height: 388

        Glow { anchors { fill: parent; margins: -70 } visible: view.controller.result !== ""; rays: 26; color: Theme.goldLight }
        Shadow { y: 8; width: parent.width; height: parent.height; radius: width / 2; blur: 16 }
        WheelFace { anchors.fill: parent; rotation: view.controller.angle; antialiasing: true }
        Rectangle { anchors.centerIn: parent; width: 124; height: 124; radius: 62; color: Theme.well; border { color: Theme.gold; width: 5 } }
        Countdown { anchors.centerIn: parent; width: 104; visible: view.controller.result === ""; controller: view.controller }
        ColorBall { anchors.centerIn: parent; width: 110; height: 110; visible: code !== ""; code: view.controller.result }

        // The pointer: the lower half of a square on its corner.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -12; width: 40; height: 46
            clip: true

            Rectangle {
                x: 6; y: -14; width: 28; height: 28
                rotation: 45
                antialiasing: true
                color: Theme.goldLight
                border { color: Theme.ink; width: 2 }
                transform: Scale { yScale: 2.2; origin.y: 14 }
            }
        }
    }
    Repeater {
        model: [["10", "GREEN", Theme.good], ["11", "VIOLET", Theme.violet], ["12", "RED", Theme.bad]]

        BetSpot {
            required property int index
            required property var modelData

            x: 446 + index * 175; y: 44; width: 167; height: 126
            table: view; code: modelData[0]; title: modelData[1]; titleSize: 22; color: modelData[2]
            labelled: false
        }
    }
    Repeater {
        model: 10

        BetSpot {
            id: digit

            required property int index

            x: 446 + index % 5 * 105; y: index < 5 ? 182 : 334; width: 97; height: 142
            table: view; code: index; titleSize: 10; color: "#3A4488"
            headroom: 44
            labelled: false

            ColorBall { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 60; height: 60; code: digit.code }
        }
    }
}
