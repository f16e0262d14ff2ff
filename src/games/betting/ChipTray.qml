// The chips to choose from, named "chip.VALUE".
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Item {
    id: tray

    required property Item table
    property bool lively: false // the chips grow under the pointer and shake when chosen

    implicitWidth: row.width + 36
    implicitHeight: 98

    Panel {
        anchors { fill: parent; topMargin: 12; bottomMargin: 8 }
        radius: height / 2
        tint: Theme.well
        trimmed: true
    }
    Row {
        id: row

        anchors { centerIn: parent; verticalCenterOffset: 2 }
        spacing: 12

        Repeater {
            model: tray.table.controller.chipChoices

            TapArea {
                id: button

                required property int modelData
                readonly property bool chosen: tray.table.controller.betAmount === modelData

                objectName: "chip." + modelData
                width: 80
                height: 88
                hoverEnabled: tray.lively
                onClicked: tray.table.controller.chooseChip(modelData)

                Glow { anchors.centerIn: parent; width: 150; height: 150; visible: button.chosen; color: Theme.gold }
                ChipFace {
                    anchors.centerIn: parent
                    value: button.modelData
                    scale: button.chosen || button.hovered ? 1.2 : 1
                    zoom: 1.5

                    Behavior on scale {
                        NumberAnimation {
                            duration: tray.lively ? 300 : Theme.quick
                            easing.type: tray.lively && button.chosen ? Easing.OutElastic : Easing.Linear
                        }
                    }

                    Rectangle {
                        anchors { fill: parent; margins: -4 }
                        visible: button.chosen
                        radius: width / 2
                        color: "transparent"
                        border { color: Theme.goldLight; width: 3 }
                    }
                }
                ChipPlace { anchors.centerIn: parent; chipLayer: tray.table.chipLayer; name: button.objectName }
            }
        }
    }
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12
        visible: tray.table.controller.betAmount === 0
        text: "Pick a chip"
        size: Theme.fontTiny
        color: Theme.gold
    }
}
