import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.AndarBahar

BettingTable {
    id: view

    // Where one side's cards lie.
    component Lane: Rectangle {
        property alias text: name.text

        y: 62
        width: 350
        height: 130
        radius: Theme.radius
        color: Theme.alpha(Theme.well, 0.28)
        border { color: Theme.alpha(Theme.gold, 0.4); width: 1.5 }

        Label {
            id: name

            anchors.centerIn: parent
            visible: view.controller.patti.cards.count === 0
            size: 54
            weight: Font.Black
            font.letterSpacing: 8
            color: Theme.alpha(Theme.gold, 0.25)
        }
    }

    title: "Andar Bahar"
    feltColor: "#0E6B63"
    nightColor: "#10282F"
    glowColor: "#2BA58F"
    marks: ({
        "0": { name: "Andar", text: "A", color: "#2569CF" },
        "1": { name: "Bahar", text: "B", color: "#C92A62" }
    })
    actions: [
        Button { objectName: "history"; glyph: "history"; text: "History"; onClicked: view.controller.showHistoryPrediction() },
        Button { objectName: "mainmenu"; glyph: "exit"; onClicked: view.controller.disconnectToMain() }
    ]
    focus: true
    Keys.onReleased: event => {
        if (event.key === Qt.Key_P && !event.isAutoRepeat)
            controller.dealAgain()
    }

    Glow { x: 370; y: -10; width: 260; height: 260; rays: 20; color: Theme.alpha(Theme.gold, 0.7) }
    Lane { id: andarLane; x: 70; text: "ANDAR" }
    Lane { id: baharLane; x: 580; text: "BAHAR" }
    Repeater {
        model: view.controller.patti.cards

        PlayingCard {
            required property int index
            required property var model
            readonly property Item lane: (index % 2 === 0) === view.controller.andarFirst ? andarLane : baharLane
            readonly property int perSide: Math.ceil(view.controller.patti.size / 2)
            readonly property real step: Math.min(44, (lane.width - width - 20) / Math.max(1, perSide - 1))
            readonly property real away: model.dealt * (1 - model.gathered)

            x: joker.x + 14 + away * (lane.x + 10 + Math.floor(index / 2) * step - joker.x - 14)
            y: lane.y + 10
            width: 78
            name: model.name
            turn: away
            highlighted: index === view.controller.patti.size - 1 && away === 1
        }
    }
    PlayingCard {
        id: joker

        x: 447
        y: 44
        width: 106
        name: view.controller.joker
        turn: view.controller.jokerTurn

        Pill { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -6 } text: "JOKER"; size: Theme.fontTiny; color: Theme.gold }
    }
    Countdown { x: 450; y: 288; width: 100; controller: view.controller }

    BetSpot {
        x: 70; y: 212; width: 350; height: 254
        table: view; code: "0"; title: "ANDAR"; color: view.marks["0"].color; litColor: Theme.goodText

        Emoji { anchors.centerIn: parent; text: "🦚"; size: 150; opacity: 0.25 }
    }
    BetSpot {
        x: 580; y: 212; width: 350; height: 254
        table: view; code: "1"; title: "BAHAR"; color: view.marks["1"].color; litColor: Theme.goodText

        Emoji { anchors.centerIn: parent; text: "🪷"; size: 150; opacity: 0.25 }
    }

    HistoryPanel { parent: view; history: view.controller.history; marks: view.marks }
}
