// The coin in its toss: it rises, tumbles ever more slowly and comes down on `face`.
import QtQuick
import Gamehall.Ui
import Gamehall.HeadTail

Item {
    id: coin

    required property real toss
    required property string face
    readonly property real lift: Math.sin(Math.PI * toss)
    readonly property real halfTurns: 14 * (1 - Math.pow(1 - toss, 1.7))
    readonly property real flatness: Math.abs(Math.cos(Math.PI * halfTurns))
    readonly property bool faceUp: Math.round(halfTurns) % 2 === 0

    width: 190
    height: width

    Shadow { y: 10 + 50 * coin.lift; width: coin.width; height: coin.height; radius: width / 2; blur: 14; scale: 1 - 0.4 * coin.lift }
    Item {
        y: -80 * coin.lift
        width: coin.width
        height: coin.height
        scale: 1 + 0.35 * coin.lift

        // Discs a little apart make the coin's edge.
        Repeater {
            model: 6

            CoinFace {
                required property int index

                y: (5 - index) * (0.8 + 2 * (1 - coin.flatness))
                width: coin.width
                height: coin.height
                zoom: 1.35
                side: coin.faceUp || coin.face === "" ? coin.face : coin.face === "0" ? "1" : "0"
                transform: Scale { origin.y: coin.height / 2; yScale: Math.max(0.03, coin.flatness) }
            }
        }
    }
}
