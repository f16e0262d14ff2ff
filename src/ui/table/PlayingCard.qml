// A card by its wire name ("rs10", "BPK", "jkr1"); any other name is a back. Set the width; the height follows.
import QtQuick
import Gamehall.Ui

Item {
    id: card

    property string name
    property bool faceUp: true
    // 0 shows the back and 1 the face; in between the card is turning over.
    property real turn: faceUp ? 1 : 0
    property bool highlighted: false
    property color highlightColor: Theme.gold
    property bool dimmed: false
    // Has the whole pack painted ahead of need at this card's size: see CardFace.
    property alias paintsPack: face.paintsPack
    readonly property real radius: width * 0.08

    implicitWidth: 90
    implicitHeight: Math.round(width * 1.4)

    Shadow {
        anchors { fill: parent; margins: -4 }
        visible: card.highlighted
        radius: card.radius + 4
        blur: 9
        color: card.highlightColor
    }
    CardFace {
        id: face

        anchors.fill: parent
        // Cards are turned over, flown and held up larger.
        zoom: 2
        name: card.turn >= 0.5 ? card.name : ""
        transform: Scale {
            origin { x: card.width / 2; y: card.height / 2 }
            xScale: Math.abs(Math.cos(card.turn * Math.PI))
            yScale: 1 + 0.08 * Math.sin(card.turn * Math.PI)
        }

        Rectangle {
            anchors.fill: parent
            visible: card.highlighted || card.dimmed
            radius: card.radius
            color: card.dimmed ? Theme.alpha(Theme.nightBottom, 0.5) : Theme.alpha(card.highlightColor, 0.12)
            border { color: card.highlightColor; width: card.highlighted ? 3 : 0 }
        }
    }
}
