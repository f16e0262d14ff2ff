// The window: a canvas of fixed size for the scenes, scaled to fit, and the toast above it.
import QtQuick
import Gamehall.App
import Gamehall.Ui

Window {
    id: window

    required property Toaster toaster
    property bool portrait: false
    readonly property alias canvas: canvas

    width: 1280
    height: 720
    minimumWidth: 320
    minimumHeight: 320
    title: "Gamehall"
    color: Theme.nightBottom

    Item {
        id: canvas

        anchors.centerIn: parent
        width: window.portrait ? 720 : 1280
        height: window.portrait ? 1280 : 720
        scale: Math.min(window.width / width, window.height / height)

        Toast {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 128 }
            z: 1000
            text: window.toaster.text
            color: window.toaster.color.a > 0 ? window.toaster.color : Theme.raised
            shown: window.toaster.visible
        }
    }
}
