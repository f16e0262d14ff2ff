// The table in perspective: its wooden body, the felt with the cloth and the limit plate, the wheel, the tool tip.
import QtQuick
import Gamehall.Roulette
import Gamehall.Ui

Item {
    id: view

    required property RouletteManager controller
    readonly property SceneRoulette table: controller.table
    readonly property CameraController camera: table.camera
    readonly property rect body: Qt.rect(-650, -640, 1300, 1100)

    component Limit: Row {
        property alias name: name.text
        property alias amount: amount.text

        spacing: 14

        Label { id: name; width: 64; size: 30; weight: Font.Bold; color: Theme.badText }
        Label { id: amount; size: 30; weight: Font.Bold }
    }

    Repeater {
        model: 3

        Level {
            required property int index

            camera: view.camera
            above: 16 * (index - 3)

            Rectangle {
                x: view.body.x
                y: view.body.y
                width: view.body.width
                height: view.body.height
                radius: 150
                color: "transparent"
                border { color: Qt.darker("#46250F", 1.9 - 0.25 * parent.index); width: 60 }
            }
        }
    }
    WheelView { z: 1; camera: view.camera; wheel: view.table.wheel }
    Pill {
        readonly property vector3d seen: view.camera.view.project(
            Qt.vector3d(cloth.x + view.table.pointedPlace.x, view.table.pointedPlace.y, 0))

        x: seen.x - width / 2
        y: seen.y - height - 26
        z: 1
        visible: text !== ""
        text: view.table.toolTip
        size: Theme.fontBody
        border.color: Theme.gold
    }
    // The felt and the cloth lie under the wheel, but are made last: items are completed in the reverse order of
    // their making, and these, the largest pictures of the table, start to paint at their completion.
    Level {
        camera: view.camera

        Rectangle {
            x: -560
            y: -196
            width: 226
            height: 146
            radius: 16
            // The close-up on the wheel would show it cut by the player's seat.
            opacity: 1 - view.camera.closeUp
            color: Qt.tint("#50001E12", Theme.alpha(Theme.text, view.table.limitFlash))
            border { color: Theme.gold; width: 2.5 }

            Column {
                anchors.centerIn: parent
                spacing: 2

                Label { text: "REBET LIMITS"; size: 22; weight: Font.Bold; color: Theme.goldLight }
                Limit { name: "Min"; amount: view.table.minBet }
                Limit { name: "Max"; amount: view.table.maxBet }
            }
        }
        BetAreas { id: cloth; x: -width / 2; controller: view.controller }
        // So too the felt, which starts before the areas on the cloth are made.
        Felt {
            x: view.body.x
            y: view.body.y
            z: -1
            width: view.body.width
            height: view.body.height
            radius: 150
            rim: 34
        }
    }
}
