// Darkens the whole screen behind something modal, and keeps every touch from what lies below.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: scrim

    signal tapped

    anchors { fill: parent; margins: -Theme.overhang }
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onClicked: scrim.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
