// The amount controls and the one big button of a bet panel. Its controls' names end in `number`.
import QtQuick
import Gamehall.Aviator
import Gamehall.Ui

Panel {
    id: view

    required property BetPanel panel
    required property int number
    readonly property bool open: panel.state === BetPanel.NoBet
    readonly property bool placed: panel.state === BetPanel.BetPlaced

    component Action: Button {
        anchors { fill: parent; margins: 12; leftMargin: 276; bottomMargin: 50 }
        size: 26
        radius: 18
    }

    radius: 18
    border { color: open ? Theme.line : placed ? Theme.badText : Theme.gold; width: open ? 1 : 2 }

    Column {
        x: 12
        y: 12
        spacing: 10
        enabled: view.open && !view.panel.busy

        Rectangle {
            width: 254
            height: Theme.touch
            radius: height / 2
            color: Theme.well
            border.color: Theme.line

            Button { objectName: "minus." + view.number; glyph: "minus"; radius: 28; onClicked: view.panel.minus() }
            Label {
                anchors { fill: parent; leftMargin: 60; rightMargin: 60 }
                horizontalAlignment: Text.AlignHCenter
                text: view.panel.amount
                size: Theme.fontTitle
                weight: Font.ExtraBold
                fontSizeMode: Text.HorizontalFit
            }
            Button {
                objectName: "plus." + view.number
                anchors.right: parent.right
                glyph: "plus"
                radius: 28
                onClicked: view.panel.plus()
            }
        }
        Row {
            spacing: 10
            opacity: enabled ? 1 : 0.4

            Repeater {
                model: [10, 50, 100, 1000]

                TapArea {
                    required property int modelData

                    objectName: "amount." + view.number + "." + modelData
                    pressedScale: 0.88
                    onClicked: view.panel.fixedAmount(modelData)

                    ChipFace { anchors.fill: parent; value: parent.modelData }
                }
            }
        }
    }
    Action {
        objectName: "bet." + view.number
        visible: view.open
        enabled: !view.panel.busy
        kind: "good"
        onClicked: view.panel.putBetButton()

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: view.panel.caption
            size: 30
            weight: Font.ExtraBold
        }
    }
    Action {
        objectName: "cancel." + view.number
        visible: view.placed
        enabled: !view.panel.busy
        kind: "bad"
        text: "Cancel"
        onClicked: view.panel.cancelBetButton()
    }
    Action {
        id: cashOut

        objectName: "cashout." + view.number
        visible: !view.open && !view.placed
        enabled: !view.panel.busy
        kind: "gold"
        onClicked: view.panel.redeemButton()

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Cash Out"
                size: Theme.fontLarge
                weight: Font.Bold
                color: cashOut.textColor
            }
            Label {
                x: 8
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: view.panel.runningAmount
                size: 36
                weight: Font.Black
                fontSizeMode: Text.HorizontalFit
                color: cashOut.textColor
            }
        }
    }
    Pill {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 32
        text: view.panel.result || view.panel.notice
        size: view.panel.result ? Theme.fontBody : Theme.fontSmall
        color: !view.panel.result ? Theme.well : view.panel.won ? Theme.good : Theme.bad
        border.width: text ? 1 : 0
    }
    Pill {
        x: cashOut.x + (cashOut.width - width) / 2
        y: -340 * view.panel.floatingRise
        visible: text !== ""
        text: view.panel.floatingWin
        size: 34
        textColor: "#00FF00"
        color: Theme.alpha(Theme.well, 1 - view.panel.floatingRise)
        border.width: 0
    }
}
