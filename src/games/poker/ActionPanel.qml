// The player's moves, either side of their seat, while it is their turn.
import QtQuick
import Gamehall.Ui
import Gamehall.Table
import Gamehall.Poker

Item {
    id: panel

    required property PokerGameSocketManager controller

    y: 634
    width: parent.width
    visible: controller.canCall || controller.canCheck

    Row {
        anchors { right: parent.horizontalCenter; rightMargin: 92 }
        spacing: Theme.gap

        MoveButton { objectName: "pack"; kind: "bad"; label: "PACK"; onClicked: panel.controller.pack() }
        MoveButton {
            objectName: "check"
            visible: panel.controller.canCheck
            kind: "good"
            label: "CHECK"
            onClicked: panel.controller.check()
        }
        MoveButton {
            objectName: "call"
            visible: panel.controller.canCall
            kind: "good"
            label: panel.controller.callText
            onClicked: panel.controller.call()
        }
        MoveButton { objectName: "raise"; kind: "gold"; label: panel.controller.raiseText; onClicked: panel.controller.raise() }
    }
    Row {
        anchors { left: parent.horizontalCenter; leftMargin: 92 }
        spacing: Theme.gap
        enabled: panel.controller.sliderText !== ""

        Panel {
            width: 348
            height: 68
            radius: Theme.radius

            Slider {
                objectName: "raise.slider"
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                to: 100
                stepSize: 5
                value: panel.controller.slider
                onMoved: panel.controller.sliderRaise(value)
            }
        }
        MoveButton {
            objectName: "raise.confirm"
            kind: "gold"
            label: "RAISE"
            amount: panel.controller.sliderText
            onClicked: panel.controller.sliderRaiseButton()
        }
    }
}
