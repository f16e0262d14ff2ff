// A bar filled to `value`, 0 to 1.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: bar

    property real value: 0
    property color fillColor: Theme.gold

    implicitWidth: 360
    implicitHeight: 14
    radius: height / 2
    color: Theme.well
    border.color: Theme.line

    Rectangle {
        x: 2
        y: 2
        width: Math.max(height, (bar.width - 4) * Math.min(bar.value, 1))
        height: bar.height - 4
        radius: height / 2
        visible: bar.value > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.fillColor, 1.3) }
            GradientStop { position: 1; color: Qt.darker(bar.fillColor, 1.25) }
        }
    }
}
