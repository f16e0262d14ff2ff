// A cabinet edged with bulbs, which chase each other while `running`.
import QtQuick
import Gamehall.Ui

Panel {
    id: marquee

    property bool running: false
    property int step
    readonly property int across: Math.round((width - 60) / 36)
    readonly property int down: Math.round((height - 60) / 36)

    radius: 36
    border { color: Theme.gold; width: 3 }

    NumberAnimation on step { from: 0; to: 3; duration: 540; loops: Animation.Infinite; running: marquee.running }

    Rectangle {
        anchors { fill: parent; margins: 26 }
        radius: 16
        color: Theme.alpha(Theme.well, 0.6)
        border { color: Theme.goldDark; width: 2 }
    }
    Repeater {
        model: 2 * (marquee.across + marquee.down)

        Item {
            id: bulb

            required property int index
            // The second half of the bulbs is the first turned about the centre.
            readonly property bool farSide: index >= marquee.across + marquee.down
            readonly property int along: index % (marquee.across + marquee.down)
            readonly property point near: along < marquee.across
                ? Qt.point(30 + along * (marquee.width - 60) / (marquee.across - 1), 14)
                : Qt.point(marquee.width - 14, 40 + (along - marquee.across) * (marquee.height - 80) / (marquee.down - 1))
            readonly property bool lit: (index + marquee.step) % 3 === 0

            x: farSide ? marquee.width - near.x : near.x
            y: farSide ? marquee.height - near.y : near.y

            Glow { anchors.centerIn: parent; width: 40; height: 40; visible: bulb.lit; color: Theme.goldLight }
            Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: bulb.lit ? "white" : Theme.goldDark }
        }
    }
}
