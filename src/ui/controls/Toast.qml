// A short message, on screen while `shown`. Whoever shows it also times and places it.
import QtQuick
import Gamehall.Ui

Item {
    id: toast

    property alias text: label.text
    property color color: Theme.raised
    property bool shown: false
    property real maximumWidth: 640

    implicitWidth: label.width + 56
    implicitHeight: label.height + 28
    visible: shown

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick; running: toast.visible }

    Panel {
        anchors.fill: parent
        radius: Math.min(height / 2, 28)
        tint: toast.color
        border.color: Qt.lighter(toast.color, 1.7)
    }
    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, toast.maximumWidth - 56)
        weight: Font.DemiBold
        color: 0.3 * toast.color.r + 0.59 * toast.color.g + 0.11 * toast.color.b > 0.55 ? Theme.ink : Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 5
    }
}
