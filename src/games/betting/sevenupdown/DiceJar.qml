// Two dice under glass. A server sends only their sum, so they show an even split of it.
import QtQuick
import Gamehall.Ui
import Gamehall.SevenUpDown

Item {
    id: jar

    required property int sum
    required property bool shaking
    property real beat
    readonly property real rattle: shaking ? beat : 0

    width: 256
    height: 256
    rotation: 9 * Math.sin(rattle * 2)

    NumberAnimation on beat { from: 0; to: 6 * Math.PI; duration: 1200; loops: Animation.Infinite; running: jar.shaking }

    Glow { anchors { fill: parent; margins: -50 } color: Theme.scrim }
    JarGlass { anchors.fill: parent; zoom: 1.26 }
    Repeater {
        model: 2

        Die {
            required property int index

            x: 48 + index * 86 + 10 * Math.sin(jar.rattle * (3 + index))
            y: 124 + index * 6 - 62 * Math.abs(Math.sin(jar.rattle * (1 + index / 3)))
            width: 74
            height: 74
            zoom: 1.26
            rotation: (index ? 9 : -11) + jar.rattle * (index ? 57 : -76)
            value: jar.shaking ? 1 + Math.floor(jar.rattle * 1.3 + index * 3) % 6 : Math.floor((jar.sum + index) / 2)

            Label { anchors.centerIn: parent; visible: parent.value === 0; text: "?"; size: 46; weight: Font.Black; color: Theme.bad }
        }
    }
    JarGlass { anchors.fill: parent; dome: true; zoom: 1.26 }
    Pill { anchors.horizontalCenter: parent.horizontalCenter; y: 50; visible: jar.sum > 0; text: jar.sum; size: 32; color: Theme.gold }
}
