// Dusk over mountains, which slide past as the plane has `travelled` and sink as it has `climbed`.
import QtQuick
import Gamehall.Aviator
import Gamehall.Ui

Rectangle {
    id: sky

    property real travelled: 0
    property real climbed: 0
    readonly property real sunk: 30 * Math.tanh(climbed / 700)

    function scatter(index: int, salt: real): real {
        return Math.abs(Math.sin(index * salt) * 9973) % 1
    }

    component Range: Row {
        id: range

        property color color
        property int peaks
        property real span
        property real passed

        x: -(passed % span)

        Skyline { width: range.span; height: range.height; color: range.color; peaks: range.peaks }
        Skyline { width: range.span; height: range.height; color: range.color; peaks: range.peaks }
    }

    gradient: Gradient {
        GradientStop { position: 0; color: "#0A0E2A" }
        GradientStop { position: 0.45; color: "#231B58" }
        GradientStop { position: 0.75; color: "#63276B" }
        GradientStop { position: 1; color: "#D0594E" }
    }

    Item {
        x: -(sky.travelled * 0.08 % sky.width)

        Repeater {
            model: 100

            Rectangle {
                required property int index

                x: sky.width * (sky.scatter(index % 50, 12.9898) + Math.floor(index / 50))
                y: sky.height * 0.62 * sky.scatter(index % 50, 78.233)
                width: index % 5 ? 2 : 3
                height: width
                radius: width / 2
                opacity: 0.9 - y / (sky.height * 0.72)
            }
        }
    }
    Glow {
        x: sky.width * 0.8 - width / 2
        y: sky.height * 0.8 - height / 2 + sky.sunk
        width: 900
        height: 900
        rays: 18
        rotation: sky.travelled * 0.04
        color: Theme.alpha(Theme.gold, 0.2)

        Glow { anchors.centerIn: parent; width: 380; height: 380; color: Theme.alpha(Theme.orange, 0.6) }
        Rectangle { anchors.centerIn: parent; width: 84; height: 84; radius: 42; color: "#FFD88A" }
    }
    Range {
        y: sky.height - height + sky.sunk * 0.7
        height: 128
        span: sky.width
        peaks: 9
        passed: sky.travelled * 0.3
        color: "#43225F"
    }
    Range {
        y: sky.height - height + sky.sunk * 0.4
        height: 96
        span: sky.width
        peaks: 6
        passed: sky.travelled * 0.8
        color: "#1B1540"
    }
}
