// Draws the chips, tags and cards that are on their way between the seats and the pot.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

Item {
    id: sky

    required property PotTableScene scene
    property alias flights: flights.model
    property point potSpot

    Repeater {
        id: flights

        Item {
            id: flight

            required property var model
            readonly property var origins: ({ chip: sky.scene.seatSpots, card: sky.scene.handSpots, tag: sky.scene.betSpots })
            readonly property point spot: sky.scene.between(origins[model.kind][model.seat], sky.potSpot, model.travel)

            x: spot.x
            y: spot.y
            scale: model.size

            ChipFace { anchors.centerIn: parent; width: 48; height: 48; zoom: 1.5; visible: flight.model.kind === "chip" }
            PlayingCard {
                anchors.centerIn: parent
                width: 62
                visible: flight.model.kind === "card"
                rotation: flight.model.travel * 200
            }
            Pill { anchors.centerIn: parent; visible: flight.model.kind === "tag"; text: flight.model.text; color: Theme.gold }
        }
    }
}
