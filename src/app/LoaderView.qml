// The first thing on screen, so it is kept light.
import QtQuick
import Gamehall.App
import Gamehall.Ui

Item {
    id: view

    required property SceneController controller

    anchors.fill: parent

    ProgressBar {
        anchors.centerIn: parent
        value: view.controller.progress
    }
}
