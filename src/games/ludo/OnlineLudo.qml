// The online table: the waiting room, then the board among its seats.
import QtQuick
import Gamehall.Ui
import Gamehall.Table
import Gamehall.Ludo

Item {
    id: scene

    required property LudoSocketManager controller
    readonly property OnlineTurns turns: controller.turns
    readonly property bool mayThrow: turns.isChaal && !turns.isDiceThrow && turns.acting < 0 && !turns.game.choosing

    function seatOf(colour: int): int {
        return [0, 1, 2, 3].find(seat => controller.colourOfSeat(seat) === colour)
    }

    anchors.fill: parent

    Backdrop {}
    WaitingRoom { visible: !scene.controller.seated; client: scene.controller }
    Item {
        anchors.fill: parent
        visible: scene.controller.seated

        TopBar {
            width: surface.x
            title: "Ludo"
            subtitle: "Boot " + scene.controller.bootValue
            onLeaveRequested: scene.controller.leave()
        }
        BoardView {
            id: surface
            game: scene.turns.game
            inPlay: colour => scene.controller.seats.at(scene.seatOf(colour)).occupied
            hint: scene.mayThrow ? "Your turn: tap the dice"
                : game.choosing ? "Tap a token"
                : scene.turns.passing ? "No move" : ""
            onTokenTapped: name => scene.turns.tapToken(name)
        }
        Repeater {
            model: 4

            Corner {
                id: corner

                required property int index
                readonly property Place place: scene.controller.seats.at(index)
                readonly property bool own: index === scene.controller.ownSeat

                board: surface
                colour: scene.controller.colourOfSeat(index)
                visible: place.occupied
                // The dice stays with a colour until its throw or move has been shown.
                onTurn: scene.turns.acting < 0 ? place.timer.seconds > 0 : scene.turns.acting === colour
                dice.shown: onTurn
                dice.inviting: own && scene.mayThrow
                dice.onTapped: scene.turns.throwDice()

                TableSeat {
                    anchors { centerIn: parent; verticalCenterOffset: 4 }
                    place: corner.place
                    status: corner.own ? "You" : ""
                }
            }
        }
    }
    WinnerPanel { table: scene.controller }
    ReconnectPanel { link: scene.controller.link; shown: link.disconnected && !scene.controller.ended }
}
