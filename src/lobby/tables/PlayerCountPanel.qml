// A small table for each number of players on offer, and the button that asks for the list.
import QtQuick
import Gamehall.Ui
import Gamehall.TableLists

Panel {
    id: panel

    required property TableList controller
    property color accent
    readonly property var faces: ["😎", "🦊", "🐼", "🐯", "🦁", "🐨"]

    component Choice: TapArea {
        id: choice

        required property string modelData
        readonly property int seats: Number(modelData)

        objectName: "players." + modelData

        Panel {
            anchors.fill: parent
            tint: choice.checked ? Theme.raised : Theme.well
            border { color: choice.checked ? Theme.gold : Theme.line; width: choice.checked ? 3 : 1 }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            text: choice.modelData + " Players"
            size: Theme.fontTitle
            weight: Font.ExtraBold
            color: choice.checked ? Theme.goldLight : Theme.muted
        }
        Rectangle {
            anchors { top: parent.top; right: parent.right; margins: 14 }
            width: 36
            height: width
            radius: width / 2
            color: choice.checked ? Theme.gold : Theme.well
            border { color: choice.checked ? Theme.goldLight : Theme.line; width: 2 }

            Icon { anchors.centerIn: parent; visible: choice.checked; name: "check"; color: Theme.ink }
        }
    }

    Row {
        id: choices

        anchors { fill: parent; margins: 32; bottomMargin: 140 }
        spacing: Theme.margin

        Repeater {
            model: panel.controller.playerCounts

            Choice {
                id: option

                width: (choices.width + choices.spacing) / panel.controller.playerCounts.length - choices.spacing
                height: choices.height
                checked: modelData === panel.controller.playerNumber
                onClicked: panel.controller.selectPlayers(modelData)

                Felt {
                    id: felt

                    anchors { centerIn: parent; verticalCenterOffset: -24 }
                    width: parent.width - 84
                    height: Math.min(width, 190)
                    radius: height / 2
                    rim: 11
                    color: panel.accent
                    opacity: option.checked ? 1 : 0.55

                    Repeater {
                        model: option.seats

                        Avatar {
                            required property int index
                            readonly property real angle: 2 * Math.PI * index / option.seats

                            x: felt.width / 2 * (1 - Math.sin(angle)) - width / 2
                            y: felt.height / 2 * (1 + Math.cos(angle)) - height / 2
                            width: 58
                            fallback: panel.faces[index]
                        }
                    }
                }
            }
        }
    }
    Button {
        id: show

        objectName: "tables.show"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 340
        height: 68
        kind: "gold"
        size: Theme.fontLarge + 2
        text: "Show tables"
        onClicked: panel.controller.showTables()
    }
    Spinner {
        anchors { left: show.right; leftMargin: Theme.margin; verticalCenter: show.verticalCenter }
        visible: panel.controller.loading
    }
}
