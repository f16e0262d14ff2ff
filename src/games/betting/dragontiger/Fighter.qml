// The dragon or the tiger beside its card. It rears up when it wins.
import QtQuick
import Gamehall.Ui

Item {
    id: fighter

    property alias emoji: beast.text
    property color color
    property bool won: false
    property bool beaten: false
    property bool mirrored: false

    width: 150
    height: 150
    opacity: beaten ? 0.4 : 1

    Behavior on opacity { NumberAnimation { duration: Theme.slow } }

    Glow { anchors { fill: parent; margins: -50 } color: Theme.alpha(fighter.color, 0.75) }
    Glow {
        anchors { fill: parent; margins: -55 }
        visible: fighter.won
        rays: 14
        color: Theme.goldLight

        RotationAnimation on rotation { from: 0; to: 360; duration: 9000; loops: Animation.Infinite; running: fighter.won }
    }
    Emoji {
        id: beast

        anchors.centerIn: parent
        size: 136
        scale: fighter.won ? 1.18 : 1
        zoom: 1.18
        transform: Scale { origin.x: beast.width / 2; xScale: fighter.mirrored ? -1 : 1 }

        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutBack } }
    }
}
