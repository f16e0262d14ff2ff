// The two history tabs, with room for all of their eleven rows.
import QtQuick
import Gamehall.Ui
import Gamehall.ColorPrediction

Item {
    id: view

    required property BoardHistory history
    readonly property var dotColors: ({ "10": "#00FF00", "11": "#6C00FF", "12": "#FF0000" })
    // Each dot carries its colour's initial too, for players who cannot tell the colours apart.
    readonly property var dotLetters: ({ "10": "G", "11": "V", "12": "R" })

    component Cells: Row {
        id: cells

        property var texts: []
        property color color: Theme.text

        width: parent.width

        Repeater {
            model: cells.texts

            Label {
                required property string modelData

                width: cells.width / 4
                height: 34
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                size: 20
                color: cells.color
            }
        }
    }

    Tabs {
        width: parent.width
        titles: ["Game History", "My History"]
        names: ["history.game", "history.my"]
        current: view.history.showsRounds ? 0 : 1
        onPicked: index => index === 0 ? view.history.clickedGameHistory() : view.history.clickedMyHistory()
    }
    Panel {
        anchors { fill: parent; topMargin: 62 }
        radius: Theme.radius

        Column {
            anchors { fill: parent; margins: 3 }

            Cells {
                texts: view.history.showsRounds ? ["Game ID", "Number", "Size", "Color"] : ["User ID", "Game ID", "Bet", "Amount"]
                color: Theme.gold
            }
            Repeater {
                model: view.history.list

                Rectangle {
                    id: line

                    required property int index
                    required property var model

                    width: parent.width
                    height: 34
                    radius: Theme.radiusSmall
                    color: Theme.alpha(Theme.raised, index % 2 ? 0 : 0.6)

                    Cells { texts: line.model.cells }
                    Repeater {
                        // One colour fills the dot; two have a half each.
                        model: line.model.dots

                        Item {
                            id: part

                            required property int index
                            required property string modelData

                            x: line.width * 7 / 8 - 13 + index * width
                            y: 4
                            width: 26 / line.model.dots.length
                            height: 26
                            clip: true

                            Rectangle { x: -part.index * 13; width: 26; height: 26; radius: 13; color: view.dotColors[part.modelData] }
                            Label {
                                anchors.centerIn: parent
                                text: view.dotLetters[part.modelData]
                                size: line.model.dots.length > 1 ? 11 : Theme.fontTiny
                                weight: Font.ExtraBold
                                color: part.modelData === "10" ? Theme.ink : Theme.text
                            }
                        }
                    }
                }
            }
        }
        Spinner { anchors.centerIn: parent; visible: view.history.loading }
        EmptyState { anchors.centerIn: parent; visible: !view.history.loading && view.history.list.count === 0 }
    }
}
