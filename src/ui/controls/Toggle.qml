// An on/off switch, with `text` to its left. Bind `checked` and act in `onToggled`.
import QtQuick
import Gamehall.Ui

TapArea {
    id: toggle

    implicitWidth: track.width + (text ? label.implicitWidth + Theme.gap : 0)
    checkable: true
    pressedScale: 0.98
    opacity: enabled ? 1 : 0.5

    Label {
        id: label

        anchors { left: parent.left; right: track.left; verticalCenter: parent.verticalCenter }
        text: toggle.text
    }
    Rectangle {
        id: track

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 68
        height: 36
        radius: 18
        color: toggle.checked ? Theme.good : Theme.well
        border.color: toggle.checked ? Qt.lighter(Theme.good, 1.3) : Theme.line

        Rectangle {
            x: toggle.checked ? parent.width - width - 4 : 4
            y: 4
            width: 28
            height: 28
            radius: 14
            color: toggle.checked ? Theme.text : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick } }

            Icon {
                anchors.centerIn: parent
                size: 16
                name: toggle.checked ? "check" : "close"
                color: toggle.checked ? Theme.good : Theme.well
            }
        }
    }
}
