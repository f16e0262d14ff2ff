// The player's moves, either side of their seat. It rises for their turn and sinks after it.
import QtQuick
import Gamehall.Ui
import Gamehall.Table
import Gamehall.TeenPatti

Item {
    id: panel

    required property TeenPattiSocketManager controller
    readonly property string stakeName: controller.blind ? "Blind" : "Chaal"

    y: 634 + (1 - opacity) * 50
    width: parent.width
    opacity: controller.ownTurn ? 1 : 0
    visible: opacity > 0
    enabled: controller.ownTurn

    Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }

    Row {
        anchors { right: parent.horizontalCenter; rightMargin: 92 }
        spacing: Theme.gap

        MoveButton { objectName: "pack"; kind: "bad"; label: "Pack"; onClicked: panel.controller.pack() }
        MoveButton {
            objectName: "show"
            visible: !panel.controller.offersSideShow
            color: Theme.blue
            label: "Show"
            onClicked: panel.controller.showGame()
        }
        MoveButton {
            objectName: "sideshow"
            visible: panel.controller.offersSideShow
            color: Theme.blue
            label: "Side Show"
            onClicked: panel.controller.gameSideShow()
        }
    }
    Row {
        anchors { left: parent.horizontalCenter; leftMargin: 92 }
        spacing: Theme.gap

        MoveButton {
            objectName: panel.stakeName.toLowerCase()
            kind: "good"
            label: panel.stakeName
            amount: panel.controller.stake
            onClicked: panel.controller.chaal(false)
        }
        MoveButton {
            objectName: panel.stakeName.toLowerCase() + ".double"
            kind: "gold"
            label: panel.stakeName + " x2"
            amount: panel.controller.doubledStake
            onClicked: panel.controller.chaal(true)
        }
    }
}
