// A player's picture (`address` or `image`) in a ring. Until there is one, the `fallback` emoji stands in.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: avatar

    property alias address: picture.address
    property alias image: picture.image
    property alias fallback: face.text
    property color ringColor: Theme.gold
    readonly property real ringWidth: Math.max(2, Math.round(width / 24))

    implicitWidth: 64
    implicitHeight: width
    radius: width / 2
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(avatar.ringColor, 1.3) }
        GradientStop { position: 1; color: Qt.darker(avatar.ringColor, 1.45) }
    }

    Shadow { z: -1; y: 3; width: avatar.width; height: avatar.height; radius: avatar.radius; blur: 6 }
    Rectangle {
        anchors { fill: parent; margins: avatar.ringWidth }
        radius: width / 2
        color: Theme.raised

        Emoji {
            id: face

            anchors.centerIn: parent
            visible: !picture.ready
            text: "🙂"
            size: Math.round(parent.width * 0.7)
        }
        Picture {
            id: picture

            anchors.fill: parent
            radius: width / 2
        }
    }
}
