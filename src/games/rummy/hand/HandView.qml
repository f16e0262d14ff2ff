// The player's cards with their group bars. It covers the table, as cards travel all over it.
import QtQuick
import Gamehall.Ui
import Gamehall.Rummy

Item {
    id: hand

    required property GameManager game
    required property Decks decks
    property real rowY
    readonly property HandDisplay display: game.display
    readonly property real rowX: (width - display.rowWidth) / 2
    readonly property real cardHeight: Math.round(display.cardWidth * 1.4)
    readonly property bool dragging: display.held !== 0
    // The pile, the desk or the new-group target, while a card is held over it.
    property Item aimedAt: null

    // Where a card of the hand must lie to be centred on `spot`.
    function centredOn(spot: Item): point {
        return Qt.point(decks.x + spot.x + (spot.width - display.cardWidth) / 2,
                        decks.y + spot.y + (spot.height - cardHeight) / 2)
    }

    function targetAt(at: point): Item {
        const reach = 14
        return [decks.pile, decks.desk, newGroup].find(target => {
            const inside = mapToItem(target, at)
            return target.visible && inside.x > -reach && inside.x < target.width + reach
                && inside.y > -reach && inside.y < target.height + reach
        }) ?? null
    }

    function cardAt(at: point): int {
        if (at.y < rowY - 24 || at.y > rowY + cardHeight + 40)
            return 0
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (at.x - rowX >= card.slotX && at.x - rowX < card.slotX + card.slotWidth)
                return card.cardId
        }
        return 0
    }

    function dropAt(at: point) {
        const target = targetAt(at)
        if (target === decks.pile)
            game.dropOnPile()
        else if (target === decks.desk)
            game.dropOnDesk()
        else if (target === newGroup)
            game.dropOnNewGroup()
        else
            game.dropOnCard(cardAt(at))
    }

    anchors.fill: parent
    onDraggingChanged: aimedAt = null

    Repeater {
        model: hand.display.bars

        Rectangle {
            id: bar

            required property real barX
            required property real barWidth
            required property string label
            required property bool valid

            x: hand.rowX + barX
            y: hand.rowY + hand.cardHeight + 8
            width: barWidth
            height: 30
            radius: Theme.radiusSmall
            color: valid ? Theme.good : Theme.bad
            border.color: Qt.lighter(color, 1.45)
            opacity: hand.dragging ? 0.6 : 1

            Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: Theme.quick } }

            Label {
                anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                horizontalAlignment: Text.AlignHCenter
                text: bar.label
                size: Theme.fontSmall + 1
                weight: Font.DemiBold
            }
        }
    }
    CardSpot {
        id: newGroup

        objectName: "group.new"
        x: hand.rowX + hand.display.newGroupX
        y: hand.rowY
        width: hand.display.newGroupWidth
        height: hand.cardHeight
        visible: hand.display.newGroupOffered
        text: "+\nNew\ngroup"
        aimedAt: hand.aimedAt === newGroup
    }
    Repeater {
        id: cards

        model: hand.display.cards

        Item {
            id: entry

            required property int cardId
            required property string name
            required property string controlName
            required property string place
            required property int order
            required property real shownX
            required property real slotX
            required property real slotWidth
            required property bool faceUp
            required property bool joker
            required property bool selected
            readonly property bool held: hand.display.held === cardId
            readonly property Item spot: ({ deck: hand.decks.closed, pile: hand.decks.pile, desk: hand.decks.desk })[place] ?? null

            z: order + 1
            Component.onCompleted: card.appearAt(hand.centredOn(hand.game.drawnFromPile ? hand.decks.pile : hand.decks.closed))

            // The gap that the card would drop into.
            CardSpot {
                x: hand.rowX + entry.shownX
                y: hand.rowY
                width: card.width
                height: card.height
                visible: entry.held
                color: Qt.darker(Theme.felt, 1.5)

                Behavior on x { enabled: entry.held; NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            }
            HandCard {
                id: card

                parent: entry.held ? fingertip : entry
                width: hand.display.cardWidth
                name: entry.name
                faceUp: entry.faceUp
                joker: entry.joker
                selected: entry.selected
                held: entry.held
                home: entry.spot ? hand.centredOn(entry.spot)
                                 : Qt.point(hand.rowX + entry.shownX, hand.rowY - (entry.selected ? 20 : 0))
                homeScale: entry.spot ? entry.spot.width / width : 1
                opacity: entry.place === "pile" ? 0 : 1
                visible: entry.place !== "deck"
            }
            // Not a MouseArea, which loses a finger that comes down twice in quick succession.
            MultiPointTouchArea {
                readonly property point at: Qt.point(x + finger.x, y + finger.y)
                property point pressedOnScreen
                property point grip
                property bool moved

                objectName: entry.controlName
                x: hand.rowX + entry.slotX
                y: hand.rowY - 20
                width: entry.slotWidth
                height: hand.cardHeight + 20
                enabled: hand.game.canPlay && entry.place === "hand"
                maximumTouchPoints: 1
                touchPoints: TouchPoint { id: finger }

                onPressed: {
                    pressedOnScreen = hand.mapToItem(null, at)
                    grip = Qt.point(at.x - card.x, at.y - card.y)
                    moved = false
                }
                onUpdated: {
                    const onScreen = hand.mapToItem(null, at)
                    const travelled = Math.hypot(onScreen.x - pressedOnScreen.x, onScreen.y - pressedOnScreen.y)
                    if (!moved && travelled >= Qt.styleHints.startDragDistance) {
                        moved = true
                        hand.game.lift(entry.cardId)
                    }
                    if (!entry.held)
                        return
                    card.x = at.x - grip.x
                    card.y = at.y - grip.y
                    hand.aimedAt = hand.targetAt(at)
                    hand.game.holdOver(hand.aimedAt ? 0 : hand.cardAt(at))
                }
                onReleased: {
                    if (entry.held)
                        hand.dropAt(at)
                    else if (!moved)
                        hand.game.tapCard(entry.cardId)
                }
                onCanceled: if (entry.held) hand.game.putBack()
            }
        }
    }
    // Carries the held card above all others.
    Item { id: fingertip; z: 50 }
}
