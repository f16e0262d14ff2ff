// The portrait board, 720 by 1280.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.ColorPrediction

Item {
    id: view

    required property CPV_Socket_Manager controller

    // The player's stake, on the corner of its spot.
    component Marker: Pill {
        required property var stake

        anchors { right: parent.right; top: parent.top; margins: -7 }
        visible: stake !== undefined
        text: stake ?? ""
        size: Theme.fontBody
        color: Theme.gold
        border.color: Theme.ink
    }

    anchors.fill: parent

    Backdrop { glowColor: Theme.violet }
    TopBar {
        title: "Color Prediction"
        onLeaveRequested: view.controller.leave()

        WalletPill { text: view.controller.wallet }
    }
    Row {
        x: 20; y: 88
        spacing: 13

        Repeater {
            model: [[5, "15 Sec"], [1, "1 Min"], [3, "3 Min"]]

            Button {
                required property var modelData

                objectName: "mode." + modelData[0]
                width: 218; height: 72
                emoji: "⏱️"; text: modelData[1]; size: 24
                checked: view.controller.gameMode === modelData[0]
                onClicked: view.controller.changeTime(modelData[0])
            }
        }
    }
    Panel {
        x: 20; y: 176; width: 680; height: 132
        tint: "#33257A"
        trimmed: true

        Label { x: 28; y: 20; text: view.controller.gameTimeText; size: 36; weight: Font.ExtraBold; color: Theme.goldLight }
        Label { x: 28; y: 76; width: 350; text: view.controller.gameId; size: 24 }
        Item {
            x: 400; y: 14; width: 104; height: 104
            visible: view.controller.winner.length === 1

            Glow { anchors { fill: parent; margins: -40 } rays: 16; color: Theme.goldLight }
            ColorBall { anchors.fill: parent; code: view.controller.winner; onBoard: true }
        }
        Countdown { x: 548; y: 12; width: 108; controller: view.controller }
    }
    RoundBanner { anchors.horizontalCenter: parent.horizontalCenter; y: 318; controller: view.controller }
    Repeater {
        model: [{ code: "10", color: Theme.good, x: 20, y: 368, width: 218 },
                { code: "11", color: Theme.violet, x: 251, y: 368, width: 218 },
                { code: "12", color: Theme.bad, x: 482, y: 368, width: 218 },
                { code: "15", color: Theme.orange, x: 20, y: 706, width: 333 },
                { code: "16", color: Theme.blue, x: 367, y: 706, width: 333 }]

        Button {
            id: spot

            required property var modelData

            objectName: "spot." + modelData.code
            x: modelData.x; y: modelData.y; width: modelData.width; height: 72
            text: view.controller.nameOf(modelData.code); size: 26; color: modelData.color
            onClicked: view.controller.placeBet(modelData.code)

            Marker { stake: view.controller.markers[spot.modelData.code] }
        }
    }
    Panel {
        x: 20; y: 452; width: 680; height: 240

        Repeater {
            model: 10

            TapArea {
                id: digit

                required property int index
                readonly property string code: index
                readonly property bool won: view.controller.winner === code

                objectName: "spot." + code
                x: 30 + index % 5 * 131; y: index < 5 ? 16 : 128; width: 96; height: 96
                onClicked: view.controller.placeBet(code)

                Glow { anchors { fill: parent; margins: -44 } visible: digit.won; color: Theme.goldLight }
                ColorBall { anchors.fill: parent; code: digit.code; onBoard: true; opacity: digit.won || view.controller.winner === "" ? 1 : 0.45 }
                Marker { stake: view.controller.markers[digit.code] }
                Pill { anchors.horizontalCenter: parent.horizontalCenter; y: 80; visible: digit.won; text: "★ WIN"; color: Theme.gold }
            }
        }
    }
    BoardHistoryView { x: 20; y: 792; width: 680; height: 476; history: view.controller.history }
    BoardBetPanel { controller: view.controller }
}
