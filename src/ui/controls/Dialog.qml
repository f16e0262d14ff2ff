// A modal panel over its parent; children fill the room under the title. Bind `shown` and act in `onCloseRequested`.
import QtQuick
import Gamehall.Ui

Item {
    id: dialog

    default property alias content: body.data
    property bool shown: true
    property string title
    property real panelWidth: 640
    property real panelHeight: 420
    property real padding: 24
    property bool closable: true
    property string closeName: "close"
    property real growFrom: 0.7
    property int growTime: Theme.slow
    readonly property real headerHeight: title || closable ? 72 : 0

    signal closeRequested

    anchors.fill: parent
    z: 100
    visible: shown

    Scrim {}
    Panel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(dialog.panelWidth, dialog.width - 2 * Theme.gap)
        height: Math.min(dialog.panelHeight, dialog.height - 2 * Theme.gap)
        trimmed: true

        NumberAnimation on scale {
            from: dialog.growFrom
            to: 1
            duration: dialog.growTime
            easing.type: Easing.OutBack
            running: dialog.visible
        }

        Item {
            width: parent.width
            height: dialog.headerHeight
            visible: dialog.title !== ""

            Glow {
                anchors { fill: parent; margins: 2 }
                color: Theme.alpha(Theme.gold, 0.13)
            }
            Label {
                anchors { fill: parent; leftMargin: 72; rightMargin: 72 }
                horizontalAlignment: Text.AlignHCenter
                text: dialog.title
                size: Theme.fontTitle - 2
                weight: Font.Bold
                color: Theme.goldLight
            }
            Hairline { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
        }
        Item {
            id: body

            anchors { fill: parent; margins: dialog.padding; topMargin: dialog.headerHeight + dialog.padding }
        }
        TapArea {
            objectName: dialog.closeName
            anchors { top: parent.top; right: parent.right; margins: 8 }
            visible: dialog.closable
            pressedScale: 0.88
            onClicked: dialog.closeRequested()

            Rectangle {
                anchors { fill: parent; margins: 7 }
                radius: width / 2
                color: Theme.well
                border.color: Theme.line
            }
            Icon { anchors.centerIn: parent; name: "close"; size: 22; color: Theme.text }
        }
    }
}
