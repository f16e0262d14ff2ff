// The earlier client has a waiting room and nothing after it.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

Item {
    id: scene

    required property TableClient controller

    anchors.fill: parent

    Backdrop {}
    WaitingRoom { client: scene.controller }
}
