// A game's colour, a hand of it and a line about it. Children stand in a column at its foot.
import QtQuick
import Gamehall.Ui

Panel {
    id: poster

    default property alias buttons: foot.data
    property string game
    readonly property var look: ({
        points: { title: "Points Rummy", tint: "#12704F", cards: ["rs10", "rsj", "rsq", "rsk"],
                  line: "One quick deal. Every point has a price, and the first to declare takes them all." },
        pool: { title: "Pool Rummy", tint: "#0F6873", cards: ["bp7", "rp7", "bl7", "jkr1"],
                line: "Round after round. Pass 100 points and you are out; the last one in wins the pool." },
        deal: { title: "Deal Rummy", tint: "#5C3896", cards: ["rp5", "rp6", "rp7", "rp8"],
                line: "A match of several deals. The best total at the end takes the prize." },
        teenPatti: { title: "Teen Patti", tint: "#861F3B", cards: ["rsa", "bpa", "rpa"],
                     line: "Three cards each. Play blind or seen, and hold your nerve until the show." },
        poker: { title: "Poker", tint: "#1F5280", cards: ["bp10", "bpj", "bpq", "bpk", "bpa"],
                 line: "Two cards of your own and five in the middle. The best five win the pot." },
        ludo: { title: "Ludo", tint: "#9A5F12", dice: [Theme.bad, Theme.blue],
                line: "Throw, race and capture. The first to bring four tokens home wins." },
    })[game]
    readonly property string title: look.title

    tint: look.tint
    trimmed: true

    data: [
        Column {
            y: (foot.y - height) / 2
            width: poster.width
            spacing: Theme.gap

            Item {
                id: art

                width: parent.width
                height: 240

                Glow { anchors { fill: parent; margins: 4 } color: Theme.alpha(Theme.goldLight, 0.4) }
                Repeater {
                    model: poster.look.cards

                    PlayingCard {
                        required property int index
                        required property string modelData
                        readonly property real offset: index - (poster.look.cards.length - 1) / 2

                        x: (art.width - width) / 2 + offset * 18
                        y: 36
                        width: 112
                        name: modelData
                        transformOrigin: Item.Bottom
                        rotation: offset * (poster.look.cards.length > 4 ? 11 : 14)
                    }
                }
                Repeater {
                    model: poster.look.dice

                    Die {
                        required property int index
                        required property color modelData

                        x: 52 + index * 122
                        y: 42 + index * 42
                        width: 114
                        height: width
                        value: 6 - index
                        color: modelData
                        rotation: index ? 16 : -14
                    }
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: poster.title
                size: 38
                weight: Font.ExtraBold
                color: Theme.goldLight
                style: Text.Raised
                styleColor: Theme.scrim
            }
            Hairline { x: 50; width: parent.width - 2 * x; color: Theme.goldLight }
            Label {
                x: 28
                width: parent.width - 2 * x
                text: poster.look.line
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }
        },
        Column {
            id: foot

            x: Theme.margin
            y: poster.height - height - Theme.margin
            width: poster.width - 2 * x
            spacing: Theme.gap
        }
    ]
}
