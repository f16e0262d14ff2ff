// The three ways to a new picture, beside the picture itself or what the camera sees.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Page {
    id: page

    required property MainPanelAPI controller
    readonly property ImageCaptureAndUpload camera: controller.camera

    title: "Your picture"
    hint: "Other players see it at the table."

    Rectangle {
        id: screen

        width: 580
        height: parent.height
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.line

        Avatar { anchors.centerIn: parent; width: 260; image: page.controller.picture }
        Picture {
            anchors { fill: parent; margins: 1 }
            visible: page.camera.isCapturing
            radius: Theme.radius
            image: page.camera.previewImage
        }
        Spinner { anchors.centerIn: parent; visible: page.controller.gallery.busy }
        Notice {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            text: page.camera.problem
            good: false
        }
    }
    Column {
        anchors { left: screen.right; leftMargin: 24; right: parent.right }
        spacing: 16

        component Way: Button { width: parent.width; height: 76 }

        Way { objectName: "picture.avatars"; emoji: "🎭"; text: "Choose an avatar"; onClicked: page.controller.avatars.open() }
        Way { objectName: "picture.gallery"; emoji: "🖼️"; text: "From the gallery"; onClicked: page.controller.gallery.openGallery() }
        Way {
            objectName: "picture.camera"
            emoji: "📷"
            text: page.camera.label
            checked: page.camera.isCapturing
            onClicked: page.camera.takePhoto()
        }
    }
}
