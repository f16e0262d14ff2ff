// A fireball around its own position, `progress` of the way from the flash to the last smoke.
import QtQuick
import Gamehall.Ui

Item {
    id: explosion

    property real progress: 1
    readonly property real spread: 1 - Math.pow(1 - progress, 3)

    visible: progress < 1

    Glow {
        anchors.centerIn: parent
        width: 520
        height: 520
        rays: 12
        scale: 0.3 + explosion.spread
        opacity: 1 - explosion.progress
        color: Theme.orange
    }
    Rectangle {
        anchors.centerIn: parent
        width: 300
        height: 300
        radius: 150
        scale: explosion.spread
        opacity: 1 - explosion.spread
        color: "transparent"
        border { color: Theme.goldLight; width: 5 }
    }
    Repeater {
        model: 18

        Glow {
            required property int index
            readonly property real reach: (62 - index * 3) * explosion.spread

            x: Math.cos(index * 2.4) * reach - width / 2
            y: Math.sin(index * 2.4) * reach - height / 2 - 24 * explosion.progress
            width: 150 - index * 3
            height: width
            scale: 0.4 + 0.7 * explosion.spread
            opacity: Math.min(1, 2 - 2 * explosion.progress)
            color: index < 7 ? "#E8301E" : index < 13 ? "#FF8A1E" : "#FFF0B8"
        }
    }
    Repeater {
        model: 20

        Rectangle {
            required property int index
            readonly property real reach: (90 + index * 37 % 90) * explosion.spread

            x: Math.cos(index * 2.4) * reach
            y: Math.sin(index * 2.4) * reach + 90 * explosion.progress * explosion.progress
            width: 8 + index % 4 * 4
            height: 4 + index % 3 * 2
            rotation: index * 137 + 400 * explosion.progress
            antialiasing: true
            opacity: Math.min(1, 3 - 3 * explosion.progress)
            color: [Theme.text, Theme.badText, Theme.gold][index % 3]
        }
    }
}
