// A token on the board. It hops from square to square, and bobs in a ring while it is worth a tap.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

TapArea {
    id: piece

    required property string name
    required property int colour
    required property point point
    required property real size
    required property int order
    required property bool moving
    required property bool tappable
    required property bool suggested
    required property real square

    property real across: point.x
    property real along: point.y
    property real hop: 0
    property real bob

    objectName: "token." + name
    x: (parent.width - width) / 2 + across * square
    y: (parent.height - height) / 2 + along * square
    z: (moving ? 60 : suggested ? 40 : 20) + point.y + order / 20
    enabled: tappable
    pressedScale: 0.88
    onPointChanged: if (moving) hopping.restart()

    Behavior on across { NumberAnimation { duration: 220; easing.type: Easing.OutQuad } }
    Behavior on along { NumberAnimation { duration: 220; easing.type: Easing.OutQuad } }

    SequentialAnimation {
        id: hopping

        NumberAnimation { target: piece; property: "hop"; to: 16; duration: 110; easing.type: Easing.OutQuad }
        NumberAnimation { target: piece; property: "hop"; to: 0; duration: 130; easing.type: Easing.InQuad }
    }
    SequentialAnimation on bob {
        running: piece.suggested
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { to: 6; duration: 300; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 300; easing.type: Easing.InQuad }
    }

    Rectangle {
        anchors.centerIn: parent
        width: piece.square + 8
        height: width
        radius: width / 2
        visible: piece.suggested
        scale: 1 + piece.bob / 50
        color: Theme.alpha(Theme.well, 0.6)
        border { color: Theme.goldLight; width: 4 }
    }
    Pawn {
        x: (piece.width - width) / 2
        y: piece.height / 2 - height * 0.62 - piece.hop - piece.bob
        width: 38
        height: 47.5
        scale: piece.size
        color: Theme.ludo[piece.colour]

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
}
