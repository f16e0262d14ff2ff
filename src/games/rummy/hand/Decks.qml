// The middle of the table: the closed deck over the wild card, the open pile and the finish desk.
import QtQuick
import Gamehall.Ui
import Gamehall.Rummy

Item {
    id: decks

    required property GameManager game
    property Item aimedAt: null
    readonly property real cardWidth: 88
    readonly property alias closed: closed
    readonly property alias pile: pile
    readonly property alias desk: desk

    // A card from the hand drawn at the hand's size and shrunk onto a spot, so that it shares the picture
    // already painted for the hand instead of painting one of its own as it lands.
    component HandSizedCard: PlayingCard {
        readonly property real fit: decks.cardWidth / width

        x: (decks.cardWidth - width) / 2
        y: (Math.round(decks.cardWidth * 1.4) - height) / 2
        width: decks.game.display.cardWidth
        scale: fit
    }

    width: desk.x + desk.width
    height: desk.height

    PlayingCard {
        x: decks.game.wildCard ? -66 : 4
        y: 6
        width: 80
        rotation: decks.game.wildCard ? -10 : 0
        visible: decks.game.wildCard !== ""
        name: decks.game.wildCard

        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }
        Behavior on rotation { NumberAnimation { duration: 400; easing.type: Easing.InOutQuad } }

        JokerBadge {}
    }
    CardSpot {
        id: closed

        width: decks.cardWidth
        hinted: decks.game.drawHint

        TapArea {
            objectName: "deck.closed"
            anchors.fill: parent
            enabled: decks.game.canPlay && !decks.game.decksLocked
            onClicked: decks.game.tapClosedDeck()

            Repeater {
                model: 3

                PlayingCard { required property int index; x: 2 - index; y: 4 - 2 * index; width: decks.cardWidth; faceUp: false }
            }
        }
    }
    CardSpot {
        id: pile

        objectName: "deck.open"
        x: 150
        width: decks.cardWidth
        text: "Open"
        hinted: decks.game.drawHint || decks.game.discardHint
        aimedAt: decks.aimedAt === pile

        TapArea {
            anchors.fill: parent
            onClicked: decks.game.tapOpenDeck()

            HandSizedCard {
                id: top

                property real landing: 1

                visible: name !== ""
                name: decks.game.pileTop
                // Any card may be drawn, dealt or thrown here: none of them then paints on the main thread.
                paintsPack: true
                scale: fit * landing
                onNameChanged: landed.restart()

                NumberAnimation { id: landed; target: top; property: "landing"; from: 1.15; to: 1; duration: Theme.slow; easing.type: Easing.OutCubic }
            }
        }
    }
    CardSpot {
        id: desk

        objectName: "desk.finish"
        x: 300
        width: decks.cardWidth
        text: "Finish"
        hinted: decks.game.discardHint
        aimedAt: decks.aimedAt === desk

        HandSizedCard { visible: name !== ""; name: decks.game.deskCard }
    }
}
