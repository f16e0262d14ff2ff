// The number that came up with the table's win, above the strip of this visit's numbers.
import QtQuick
import Gamehall.Roulette
import Gamehall.Ui

Item {
    id: view

    required property WinSequence result

    implicitWidth: 216

    Panel {
        width: parent.width
        height: 158
        tint: Theme.well

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 10; text: "LAST NUMBERS"; size: Theme.fontTiny; weight: Font.Bold; color: Theme.muted }
        Label {
            anchors { centerIn: parent; verticalCenterOffset: 8 }
            visible: view.result.history.length === 0
            text: "No spin yet"
            size: Theme.fontSmall
            color: Theme.muted
        }
        Grid {
            x: 13
            y: 33
            columns: 5
            spacing: 5

            Repeater {
                model: view.result.history

                NumberMark { result: view.result }
            }
        }
    }
    Item {
        id: plaque

        x: -180
        z: -1
        width: 150
        height: 150
        visible: view.result.resultText !== ""

        NumberAnimation on scale { from: 0.2; to: 1; duration: 500; easing.type: Easing.OutBack; running: plaque.visible }

        Glow { anchors.centerIn: parent; width: 380; height: 380; rays: 16; color: Theme.gold }
        Panel {
            anchors.fill: parent
            radius: width / 2
            tint: Theme.well
            border { color: Theme.gold; width: 6 }
        }
        Label { anchors.centerIn: parent; text: view.result.resultText; size: 80; weight: Font.Black; color: view.result.resultColor }
        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -14 }
            width: win.width + 36
            height: 52
            visible: view.result.winText !== ""
            radius: 26
            tint: Theme.well
            trimmed: true

            Row {
                id: win

                anchors.centerIn: parent
                spacing: 10

                Label { text: "WIN"; size: 26; weight: Font.Black; color: "yellow" }
                Label { text: view.result.winText; size: 26; weight: Font.Black }
            }
        }
    }
}
