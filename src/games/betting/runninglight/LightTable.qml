// Eight spots round a track of eight lights. Children are the track's artwork, 288 by 452.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.RunningLight

BettingTable {
    id: view

    default property alias scenery: scenery.data
    // One for each spot, in order, with its `name` and `color`.
    required property var runners
    // Draws the runner `parent.runner` inside its parent.
    required property Component picture
    readonly property int lit: controller.currentIndex

    feltRadius: 48
    chipSize: 26

    content: [
        Repeater {
            model: view.runners.length

            BetSpot {
                id: spot

                required property int index

                x: [28, 190, 656, 818][index % 4]; y: index < 4 ? 32 : 262; width: 154; height: 220
                table: view; code: index + 1; title: view.runners[index].name.toUpperCase(); titleSize: 17
                color: view.runners[index].color
                headroom: 68

                // One look for every spot, brightened by opacity, so that the running light paints nothing as it moves.
                Glow { x: 4; y: 14; width: 146; height: 110; color: Theme.alpha(Theme.text, 1); opacity: view.lit === spot.index ? 0.9 : 0.22 }
                Loader {
                    readonly property var runner: view.runners[spot.index]

                    x: 11; y: 33; width: 132; height: 68
                    sourceComponent: view.picture
                }
                Rectangle {
                    anchors.fill: parent
                    visible: view.lit === spot.index
                    radius: spot.radius
                    color: "transparent"
                    border { color: Theme.goldLight; width: 4 }
                }
            }
        },
        Item {
            id: track

            x: 356; y: 31; width: 288; height: 452

            Item { id: scenery; anchors.fill: parent }
            Repeater {
                // Clockwise from the top.
                model: [[144, 43], [232, 110], [245, 226], [232, 342], [144, 409], [56, 342], [43, 226], [56, 110]]

                Item {
                    id: lamp

                    required property int index
                    required property var modelData
                    readonly property bool on: view.lit === index

                    x: modelData[0]; y: modelData[1]
                    scale: on ? 1.18 : 1

                    Glow { anchors.centerIn: parent; width: 170; height: 170; visible: lamp.on; color: Theme.goldLight }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 70; height: 70; radius: 35
                        color: lamp.on ? Theme.goldLight : Qt.darker(view.runners[lamp.index].color, 1.5)
                        border { color: lamp.on ? "white" : Theme.goldDark; width: 3 }
                    }
                    Loader {
                        readonly property var runner: view.runners[lamp.index]

                        anchors.centerIn: parent
                        width: 60; height: 46
                        sourceComponent: view.picture
                    }
                }
            }
            Countdown { anchors.centerIn: parent; width: 100; visible: view.lit < 0; controller: view.controller }
            Item {
                anchors.centerIn: parent
                width: 116; height: 130
                visible: view.lit >= 0

                Glow { anchors.centerIn: parent; width: 200; height: 260; rays: 14; color: Theme.alpha(Theme.gold, 0.6) }
                // A picture of each runner, the one under the light shown: a change of runner paints nothing.
                Repeater {
                    model: view.runners

                    Loader {
                        required property int index
                        readonly property var runner: view.runners[index]

                        width: parent.width; height: 92
                        visible: index === Math.max(view.lit, 0)
                        sourceComponent: view.picture
                    }
                }
                Pill { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } text: view.runners[Math.max(view.lit, 0)].name; color: Theme.gold }
            }
        }
    ]
}
