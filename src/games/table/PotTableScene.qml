// The scene of a PotTable: bar, felt, five seats with their cards, and the countdown. Children lie on the felt.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

Item {
    id: scene

    default property alias content: cloth.data
    // What must show above the seats and the cards.
    property alias controls: controls.data
    property alias barItems: bar.trailing
    required property PotTable table
    property alias title: bar.title
    property alias subtitle: bar.subtitle
    property alias feltColor: felt.color
    property alias glowColor: backdrop.glowColor

    readonly property var seatSpots: [Qt.point(640, 654), Qt.point(96, 362), Qt.point(296, 150),
                                      Qt.point(984, 150), Qt.point(1184, 362)]
    readonly property var handSpots: [Qt.point(640, 500), Qt.point(236, 352), Qt.point(434, 186),
                                      Qt.point(846, 186), Qt.point(1044, 352)]
    readonly property var betSpots: [Qt.point(784, 524), Qt.point(236, 420), Qt.point(434, 254),
                                     Qt.point(846, 254), Qt.point(1044, 420)]
    readonly property point middle: Qt.point(640, 346)
    readonly property point pack: Qt.point(640, 130)

    function between(from: point, to: point, part: real): point {
        return Qt.point(from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part)
    }

    anchors.fill: parent

    Backdrop { id: backdrop }
    Felt { id: felt; x: 70; y: 100; width: 1140; height: 516; radius: height / 2; rim: 24 }
    TopBar { id: bar; onLeaveRequested: scene.table.leave() }
    Item { id: cloth; anchors.fill: parent }
    Repeater {
        id: seats

        model: scene.table.standings

        PotSeat {
            required property int index

            x: scene.seatSpots[index].x - width / 2
            y: scene.seatSpots[index].y - height / 2
            place: scene.table.seats.at(index)
            won: scene.table.winnerSeat === index
            betSpot: Qt.point(scene.betSpots[index].x - x, scene.betSpots[index].y - y)
        }
    }
    Repeater {
        model: scene.table.deal.cards

        PlayingCard {
            required property var model
            readonly property int seat: Math.min(Math.floor(model.place / scene.table.handSize), scene.seatSpots.length)
            readonly property bool inMiddle: seat === scene.seatSpots.length
            // Counted from the middle of its fan or row.
            readonly property real offset: model.place - seat * scene.table.handSize
                                           - (inMiddle ? 2 : (scene.table.handSize - 1) / 2)
            readonly property point home: inMiddle ? scene.middle : scene.handSpots[seat]
            readonly property point lying: inMiddle ? Qt.point(home.x + offset * 92, home.y)
                                                    : Qt.point(home.x + offset * width * 0.56, home.y + offset * offset * 5)
            readonly property point spot: scene.between(scene.pack, lying, model.dealt)
            readonly property PotSeat holder: seat < seats.count ? seats.itemAt(seat) : null

            x: spot.x - width / 2
            y: spot.y - height / 2
            width: inMiddle ? 82 : seat === 0 ? 94 : 62
            scale: 0.4 + 0.6 * model.dealt
            rotation: inMiddle ? 0 : offset * 9 * model.dealt
            visible: holder?.holdsCards ?? inMiddle
            name: model.name
            turn: model.turn
            dimmed: holder?.dimmed ?? false
            highlighted: holder?.won ?? false
        }
    }
    Pill {
        x: scene.middle.x - width / 2
        y: scene.middle.y - height / 2
        visible: scene.table.waiting
        text: "Waiting for players…"
        size: Theme.fontLarge
    }
    Column {
        x: scene.middle.x - width / 2
        y: scene.middle.y - 62
        spacing: 8
        visible: scene.table.counting

        TimerRing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            progress: scene.table.count / 5
            color: Theme.gold
            text: scene.table.count
        }
        Pill { text: "The hand is about to start" }
    }
    Item { id: controls; anchors.fill: parent }
}
