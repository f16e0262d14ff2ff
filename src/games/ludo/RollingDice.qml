// A colour's dice in its tray. The tray stays; the dice is there only while it is `shown`.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: tray

    property bool shown
    property bool rolling
    property bool inviting
    property int value

    signal tapped

    width: 104
    height: width
    radius: Theme.radiusLarge
    color: Theme.alpha(Theme.well, 0.75)
    border { color: inviting && shown ? Theme.goldLight : Theme.sheen; width: 3 }

    TapArea {
        objectName: "dice"
        anchors.fill: parent
        visible: tray.shown
        pressedScale: 0.88
        onClicked: tray.tapped()

        Glow {
            anchors { fill: parent; margins: -14 }
            visible: tray.inviting
            color: Theme.gold

            SequentialAnimation on opacity {
                running: tray.inviting && tray.shown
                loops: Animation.Infinite

                NumberAnimation { to: 0.35; duration: 500 }
                NumberAnimation { to: 1; duration: 500 }
            }
        }
        Die {
            id: die

            property real spin

            anchors.centerIn: parent
            width: 72
            height: width
            value: tray.rolling ? [3, 5, 1, 4, 6, 2][Math.floor(spin * 11) % 6] : tray.value
            rotation: tray.rolling ? spin * 720 : 0
            scale: tray.rolling ? 1 + 0.22 * Math.sin(spin * Math.PI) : 1
            zoom: 1.22

            NumberAnimation on spin { running: tray.rolling; from: 0; to: 1; duration: 800; easing.type: Easing.OutQuad }
        }
    }
}
