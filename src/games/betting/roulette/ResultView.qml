// The strip of this visit's numbers, above the number that came up with the table's win.
import QtQuick
import Gamehall.Roulette
import Gamehall.Ui

Item {
    id: view

    required property WinSequence result

    Plate {
        width: 180
        height: 132
        title: "LAST NUMBERS"

        Caption { visible: view.result.history.length === 0; text: "No spin yet" }
        Grid {
            topPadding: 2
            columns: 5
            spacing: 2

            Repeater {
                model: view.result.history

                NumberMark { width: 30; height: 30; result: view.result }
            }
        }
    }
    Item {
        id: plaque

        y: 140
        width: 88
        height: 88
        visible: view.result.resultText !== ""

        NumberAnimation on scale { from: 0.2; to: 1; duration: 500; easing.type: Easing.OutBack; running: plaque.visible }

        Glow { anchors.centerIn: parent; width: 170; height: 170; color: Theme.alpha(Theme.gold, 0.6) }
        Plate {
            anchors { left: parent.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
            width: 150
            height: 62
            visible: view.result.winText !== ""
            title: "TABLE TALLY"

            Row {
                spacing: 6

                Label { text: "WIN"; size: 20; weight: Font.Black; color: Theme.goldLight }
                Label { width: 80; text: view.result.winText; size: 20; weight: Font.Black; fontSizeMode: Text.HorizontalFit }
            }
        }
        Panel {
            anchors.fill: parent
            radius: width / 2
            tint: Theme.well
            border { color: Theme.gold; width: 3 }
        }
        // Pure red and green glare on the dark disc.
        Label {
            anchors.centerIn: parent
            text: view.result.resultText
            size: 46
            weight: Font.ExtraBold
            color: Qt.tint(view.result.resultColor, Theme.alpha(Theme.text, 0.35))
        }
    }
}
