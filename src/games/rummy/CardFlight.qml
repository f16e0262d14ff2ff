// A card back on its way between a deck and another player's seat.
import QtQuick
import Gamehall.Ui

PlayingCard {
    id: card

    property point start
    property point end
    property real startScale
    property real endScale
    property real progress

    function fly(from: point, to: point, fromScale: real, toScale: real) {
        start = from
        end = to
        startScale = fromScale
        endScale = toScale
        flight.restart()
    }

    x: start.x + (end.x - start.x) * progress - width / 2
    y: start.y + (end.y - start.y) * progress - height / 2
    width: 88
    scale: startScale + (endScale - startScale) * progress
    faceUp: false
    visible: flight.running

    NumberAnimation on progress { id: flight; running: false; from: 0; to: 1; duration: 500 }
}
