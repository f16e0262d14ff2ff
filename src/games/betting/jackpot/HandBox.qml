// The box of one kind of hand: an example of it, the table's total and the player's stake.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

BetSpot {
    id: box

    property var example: []

    titleSize: 19
    label: "You: " + spot.stake

    Connections {
        target: box.table.controller

        function onBoxTapped(code: string) {
            if (code === box.code)
                flash.restart()
        }
    }
    Rectangle {
        id: glint

        anchors.fill: parent
        radius: box.radius
        color: Theme.goldLight
        opacity: 0

        NumberAnimation { id: flash; target: glint; property: "opacity"; from: 0.6; to: 0; duration: 400 }
    }
    Repeater {
        model: box.example

        PlayingCard {
            required property int index
            required property string modelData

            x: (box.width - width) / 2 + (index - 1) * 27
            y: 46 + Math.abs(index - 1) * 4
            width: 52
            rotation: (index - 1) * 10
            name: modelData
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        text: "Table: " + box.spot.total
        size: Theme.fontSmall
        weight: Font.DemiBold
    }
}
