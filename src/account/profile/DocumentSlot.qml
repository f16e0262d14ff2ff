// A document's picture; where the form may choose one, a tap picks another.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

TapArea {
    id: slot

    required property Document document
    readonly property string note: document.choosable ? (document.attached ? ": tap to change" : ": tap to choose a picture")
                                                       : (document.attached ? ": on file" : ": none on file")

    enabled: document.choosable
    pressedScale: 0.98
    onClicked: document.openGallery()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border.color: slot.document.attached ? Theme.good : Theme.line
    }
    Item {
        anchors { fill: parent; margins: 10; bottomMargin: 44 }

        Emoji { anchors.centerIn: parent; visible: !picked.ready && !onFile.ready; text: "🪪"; size: 72; opacity: 0.7 }
        Picture { id: onFile; anchors.fill: parent; visible: !picked.ready; crop: false; radius: Theme.radiusSmall; address: slot.document.onFile }
        Picture { id: picked; anchors.fill: parent; crop: false; radius: Theme.radiusSmall; image: slot.document.preview }
        Spinner { anchors.centerIn: parent; visible: slot.document.busy }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 11 }
        spacing: 8

        Icon { name: slot.document.attached ? "check" : slot.document.choosable ? "plus" : "info"; size: 22; color: caption.color }
        Label {
            id: caption

            text: slot.text + slot.note
            size: Theme.fontSmall + 1
            color: slot.document.attached ? Theme.goodText : slot.document.choosable ? Theme.gold : Theme.muted
        }
    }
}
