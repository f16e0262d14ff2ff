// Ludo for four on one phone.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

Item {
    id: scene

    required property Local_GameManager controller
    readonly property string player: controller.playerNames[controller.turn] ?? ""

    anchors.fill: parent

    Backdrop {}
    TopBar {
        width: table.upright ? scene.width : table.x
        title: "Ludo"
        subtitle: "Four on one phone"
        onLeaveRequested: scene.controller.leave()
    }
    BoardView {
        id: table
        game: scene.controller.game
        hint: scene.controller.canDiceRoll ? scene.player + ", tap the dice"
            : game.choosing ? scene.player + ", tap a token"
            : scene.controller.passing ? "No move" : ""
        onTokenTapped: name => scene.controller.tapToken(name)
    }
    Repeater {
        model: 4

        Corner {
            id: corner

            required property int index

            board: table
            colour: index
            onTurn: scene.controller.turn === colour
            dice.shown: onTurn
            dice.inviting: scene.controller.canDiceRoll
            dice.enabled: scene.controller.canDiceRoll
            dice.onTapped: scene.controller.throwDice()

            Pawn { anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 60; height: 75; color: corner.paint }
            Label {
                y: 112
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: scene.controller.playerNames[corner.colour] ?? ""
                size: Theme.fontLarge
                weight: Font.Bold
            }
        }
    }

    NamesPanel {
        shown: scene.controller.playerNames.length === 0
        onConfirmed: names => scene.controller.checkAndSetName(names)
        onCloseRequested: scene.controller.leave()
    }
    Dialog {
        shown: scene.controller.winnerName !== ""
        title: "Winner"
        closable: false
        panelWidth: 520
        panelHeight: 440

        Trophy {}
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 156
            spacing: Theme.margin

            Pawn { width: 56; height: 70; color: Theme.ludo[scene.controller.turn] }
            Label { height: 70; text: scene.controller.winnerName; size: Theme.fontHuge; weight: Font.ExtraBold }
        }
        Button {
            objectName: "winner.leave"
            anchors.bottom: parent.bottom
            width: parent.width
            kind: "gold"
            text: "Back to the lobby"
            onClicked: scene.controller.leave()
        }
    }
}
