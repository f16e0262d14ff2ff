// The player's picture, large, over the button that changes it.
import QtQuick
import Gamehall.Ui

Column {
    id: portrait

    property alias image: avatar.image

    signal changeRequested

    anchors.centerIn: parent
    spacing: 28

    Avatar {
        id: avatar

        anchors.horizontalCenter: parent.horizontalCenter
        width: 200

        Glow { z: -2; anchors { fill: parent; margins: -70 } color: Theme.alpha(Theme.gold, 0.25) }
    }
    Button { objectName: "picture.change"; emoji: "🖼️"; text: "Change picture"; onClicked: portrait.changeRequested() }
}
