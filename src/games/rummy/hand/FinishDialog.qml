// Asks before a declare. It leaves the hand and the finish card in sight, as the answer depends on them.
import QtQuick
import Gamehall.Ui
import Gamehall.Rummy

Item {
    id: dialog

    required property GameManager game

    anchors.fill: parent
    visible: game.declareDialogOpen

    Scrim { opacity: 0.3 }
    Panel {
        x: 330
        y: 180
        width: 396
        height: 168
        trimmed: true

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            text: "Finish and declare your hand?"
            size: Theme.fontLarge
            weight: Font.Bold
            color: Theme.goldLight
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            spacing: Theme.margin

            Button { objectName: "finish.no"; width: 160; text: "No"; onClicked: dialog.game.finishNo() }
            Button { objectName: "finish.yes"; width: 160; kind: "gold"; text: "Yes"; onClicked: dialog.game.finishYes() }
        }
    }
}
