// A colour's place beside its yard: whoever plays it (the children), its dice, and a star for each token home.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

Panel {
    id: corner

    default property alias player: playerArea.data
    required property BoardView board
    required property int colour
    property bool onTurn
    property alias dice: dice
    readonly property color paint: Theme.ludo[colour]
    readonly property bool onLeft: colour <= 1
    readonly property bool onTop: colour === 1 || colour === 2

    x: board.upright ? (onLeft ? board.x : board.x + board.width - width)
                     : (onLeft ? board.x - width - 14 : board.x + board.width + 14)
    y: board.upright ? (onTop ? board.y - height - 20 : board.y + board.height + 20)
                     : (onTop ? board.y + 84 : board.y + board.height - height - 20)
    width: board.upright ? 320 : 272
    height: 164
    tint: Qt.tint(Theme.panel, Theme.alpha(paint, onTurn ? 0.5 : 0.14))
    border { color: onTurn ? Qt.lighter(paint, 1.35) : Theme.alpha(paint, 0.7); width: onTurn ? 4 : 2 }

    Shadow {
        z: -1
        anchors.fill: parent
        visible: corner.onTurn
        radius: corner.radius
        blur: 18
        color: corner.paint
    }
    Item {
        id: playerArea
        x: corner.onLeft ? 10 : corner.width - width - 10
        width: corner.width - dice.width - 34
        height: corner.height
    }
    RollingDice {
        id: dice
        x: corner.onLeft ? corner.width - width - 16 : 16
        y: 16
        rolling: corner.board.game.rolling === corner.colour
        value: corner.board.game.faces[corner.colour]
    }
    Row {
        anchors { horizontalCenter: dice.horizontalCenter; top: dice.bottom; topMargin: 9 }
        spacing: 4

        Repeater {
            model: 4

            Emoji {
                required property int index

                text: "⭐"
                size: 22
                opacity: index < corner.board.game.completeCounts[corner.colour] ? 1 : 0.14
            }
        }
    }
}
