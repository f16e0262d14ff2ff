// The poker table.
import QtQuick
import Gamehall.Ui
import Gamehall.Table
import Gamehall.Poker

PotTableScene {
    id: view

    required property PokerGameSocketManager controller

    table: controller
    title: "Poker"
    subtitle: "Texas hold'em"
    feltColor: "#17608F"

    Row {
        x: view.middle.x - width / 2
        y: view.middle.y - height / 2
        spacing: 10
        visible: !view.controller.counting && !view.controller.waiting

        Repeater {
            model: 5

            Rectangle {
                width: 82
                height: 115
                radius: 7
                color: Theme.alpha(Theme.well, 0.18)
                border { color: Theme.alpha(Theme.goldLight, 0.22); width: 2 }
            }
        }
    }
    PotPlate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 172
        visible: text !== ""
        text: view.controller.pot
    }
    Pill {
        x: view.handSpots[0].x - width - 104
        y: view.betSpots[0].y - height / 2
        visible: text !== ""
        text: view.controller.typeText
        size: Theme.fontBody
        color: Theme.gold
    }

    controls: ActionPanel { controller: view.controller }
}
