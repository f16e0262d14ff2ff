// The night behind a scene. With `overhang`, it also covers the screen beyond the canvas.
import QtQuick
import Gamehall.Ui

Item {
    id: backdrop

    property color topColor: Theme.nightTop
    property color bottomColor: Theme.nightBottom
    property color glowColor: Theme.nightGlow
    property bool overhang: true

    anchors.fill: parent

    Rectangle {
        id: sky

        readonly property real reach: backdrop.overhang ? Theme.overhang : 0

        anchors { fill: parent; margins: -reach }
        gradient: Gradient {
            GradientStop { position: sky.reach / Math.max(sky.height, 1); color: backdrop.topColor }
            GradientStop { position: 1 - sky.reach / Math.max(sky.height, 1); color: backdrop.bottomColor }
        }
    }
    Glow {
        anchors { fill: parent; topMargin: -parent.height * 0.3; bottomMargin: parent.height * 0.2 }
        color: Theme.alpha(backdrop.glowColor, 0.3)
    }
}
