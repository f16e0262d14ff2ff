// A TableSeat with its part in the hand: a mark, the chips it has bet, and the winner's crown.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

TableSeat {
    id: seat

    required property string mark
    required property string bet
    property point betSpot
    property bool won: false
    readonly property bool holdsCards: !empty && mark !== "Waiting"

    status: won ? "Winner" : mark
    statusColor: ({ Winner: Theme.gold, Blind: Theme.violet, Seen: Theme.blue, Packed: Theme.bad })[status] ?? Theme.raised
    dimmed: !won && (mark === "Packed" || mark === "Waiting")

    Glow {
        id: rays

        z: -1
        x: (seat.width - width) / 2
        y: (seat.avatarSize - height) / 2
        width: 300
        height: width
        visible: seat.won
        rays: 14
        color: Theme.goldLight

        NumberAnimation on rotation { from: 0; to: 90; duration: 4000; running: rays.visible }
        NumberAnimation on scale { from: 0; to: 1; duration: Theme.slow; running: rays.visible }
    }
    Emoji {
        x: -6
        y: -4
        visible: seat.won
        rotation: -35
        text: "👑"
        size: 38
    }
    Pill {
        x: seat.betSpot.x - width / 2 + 12
        y: seat.betSpot.y - height / 2
        width: implicitWidth + 12
        visible: seat.bet !== "" && !seat.empty
        text: seat.bet
        textColor: Theme.goldLight

        ChipFace { anchors.verticalCenter: parent.verticalCenter; x: -22; width: 32; height: 32 }
    }
}
