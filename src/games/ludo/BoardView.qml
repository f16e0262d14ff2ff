// The framed board with its tokens, in the middle of a scene held either way, and a `hint` beside it.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

Rectangle {
    id: board

    required property LudoGameManager game
    property var inPlay: colour => true
    property string hint
    readonly property bool upright: parent.height > parent.width

    signal tokenTapped(string name)

    anchors.centerIn: parent
    width: upright ? 700 : 684
    height: width
    radius: 18
    border { color: Theme.goldLight; width: 1 }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.gold }
        GradientStop { position: 1; color: Qt.darker(Theme.goldDark, 1.3) }
    }

    Shadow { z: -1; y: 8; width: board.width; height: board.height; radius: board.radius; blur: 20 }
    Rectangle { anchors { fill: parent; margins: 8 } radius: 11; color: Theme.ink }
    BoardArt {
        id: art
        anchors { fill: parent; margins: 12 }
        tints: Theme.ludo

        Repeater {
            model: board.game.pieces

            PlayerPiece {
                square: art.width / 15
                visible: board.inPlay(colour)
                onClicked: board.tokenTapped(name)
            }
        }
    }
    Label {
        x: board.upright ? 0 : -width - 14
        y: board.upright ? board.height + 196 : (board.height - height) / 2 + 32
        width: board.upright ? board.width : 272
        height: 84
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: board.hint
        size: board.upright ? Theme.fontTitle : Theme.fontLarge
        weight: Font.Bold
        color: Theme.goldLight
    }
}
