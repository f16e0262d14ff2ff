// Where the crowd's chips come from. It bobs while the crowd bets.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Item {
    id: seat

    required property Item table
    property real beat

    implicitWidth: 226
    implicitHeight: 76
    visible: table.controller.hasCrowd

    NumberAnimation on beat {
        from: 0
        to: 2 * Math.PI
        duration: 700
        loops: Animation.Infinite
        running: seat.table.controller.players.crowdBusy
    }

    Panel {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        radius: height / 2
        tint: Theme.well

        Repeater {
            model: ["👨🏻", "👩🏾", "🧑🏽"]

            Emoji {
                required property int index
                required property string modelData

                x: 14 + index * 26
                y: 13 + 3 * Math.sin(seat.beat + index * 2)
                text: modelData
                size: 38
            }
        }
        ChipPlace { x: 58; y: 32; chipLayer: seat.table.chipLayer; name: "crowd" }
        Label { x: 118; y: 11; text: "Crowd"; weight: Font.Bold }
        Caption { x: 118; y: 35; text: "Simulated" }
    }
}
