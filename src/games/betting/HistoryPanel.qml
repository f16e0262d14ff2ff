// The past rounds and each side's share of them. Each of `marks` also has the side's `name`.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Dialog {
    id: panel

    required property History history
    required property var marks

    shown: history.shown
    title: "History"
    panelWidth: 720
    panelHeight: 440
    onCloseRequested: history.close()

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Repeater {
            model: panel.history.shares

            Panel {
                id: side

                required property var model

                width: (672 + Theme.gap) / panel.history.shares.count - Theme.gap
                height: 116
                radius: Theme.radius
                tint: Qt.darker(panel.marks[model.code].color, 2)
                shadowed: false

                Label { x: 18; y: 12; text: panel.marks[side.model.code].name; weight: Font.Bold }
                Pill { anchors { right: parent.right; top: parent.top; margins: 10 } text: side.model.wins }
                Label { x: 18; y: 52; text: side.model.label; size: 32; weight: Font.ExtraBold; color: Theme.goldLight }
            }
        }
    }
    Rectangle {
        y: 134
        width: parent.width
        height: 26
        radius: 4
        color: Theme.well
        border.color: Theme.line

        Row {
            id: bar

            anchors { fill: parent; margins: 3 }

            Repeater {
                model: panel.history.shares

                Rectangle {
                    required property var model

                    width: bar.width * model.percent / 100
                    height: bar.height
                    color: panel.marks[model.code].color
                }
            }
        }
    }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 188
        columns: 10
        spacing: 14

        Repeater {
            model: panel.history.rounds

            ResultMark {
                required property string modelData

                width: 54
                height: 54
                mark: panel.marks[modelData]
            }
        }
    }
}
