// A rule that fades out at both ends.
import QtQuick
import Gamehall.Ui

Item {
    id: hairline

    property color color: Theme.gold

    implicitHeight: 1

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(hairline.color, 0) }
            GradientStop { position: 0.5; color: hairline.color }
            GradientStop { position: 1; color: Theme.alpha(hairline.color, 0) }
        }
    }
}
