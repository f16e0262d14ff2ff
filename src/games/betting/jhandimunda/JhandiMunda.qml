import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.JhandiMunda

BettingTable {
    id: view

    readonly property var symbols: [
        { name: "HEART", emoji: "♥️", color: "#B92B3F" },
        { name: "SPADE", emoji: "♠️", color: "#2A5CAE" },
        { name: "DIAMOND", emoji: "♦️", color: "#C2661A" },
        { name: "CLUB", emoji: "♣️", color: "#1E8455" },
        { name: "FACE", emoji: "👑", color: "#7040BE" },
        { name: "FLAG", emoji: "🚩", color: "#15808F" }
    ]

    // The top left corner of a symbol's spot.
    function corner(index: int): point {
        return Qt.point(214 + index % 3 * 255, index < 3 ? 32 : 262)
    }

    title: "Jhandi Munda"
    feltColor: "#7A2418"
    feltRadius: 48
    nightColor: "#2A1208"
    glowColor: Theme.orange
    chipSize: 28
    marks: symbols.reduce((all, symbol, index) => Object.assign(all, { [index + 1]: { emoji: symbol.emoji, color: "#F3E7C9" } }), {})

    overChips: Repeater {
        model: view.controller.dice

        SymbolDie {
            required property var model
            readonly property point start: Qt.point(bowl.x + (bowl.width - width) / 2, bowl.y + (bowl.height - height) / 2)
            readonly property point spot: view.corner(model.symbol - 1)

            x: start.x + (spot.x + (model.location % 2 ? 179 : 12) - start.x) * model.flight
            y: start.y + (spot.y + 16 + Math.floor(model.location / 2) * 60 - start.y) * model.flight
            scale: model.flight < 1 ? 1.3 * model.flight : 1
            rotation: (model.location * 5 % 13 - 6) * model.flight - 170 * (1 - model.flight)
            emoji: view.symbols[model.symbol - 1].emoji
        }
    }

    Countdown { x: 66; y: 84; width: 108; controller: view.controller }
    Item {
        id: bowl

        x: 34; y: 250; width: 172; height: 172

        Shadow { y: 8; width: parent.width; height: parent.height; radius: width / 2 }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.goldDark }
            }
        }
        Rectangle {
            anchors { fill: parent; margins: 9 }
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#1E0D05" }
                GradientStop { position: 1; color: "#6B4217" }
            }
        }
        Repeater {
            model: 6

            SymbolDie {
                required property int index

                x: 67 + 46 * Math.cos(index * Math.PI / 3)
                y: 67 + 46 * Math.sin(index * Math.PI / 3)
                width: 38
                visible: index >= view.controller.dice.count
                rotation: index * 37 % 50 - 25
                emoji: view.symbols[index].emoji
            }
        }
    }
    Repeater {
        model: view.symbols.length

        BetSpot {
            id: spot

            required property int index

            x: view.corner(index).x; y: view.corner(index).y; width: 247; height: 220
            table: view; code: index + 1; title: view.symbols[index].name; titleSize: 18; color: view.symbols[index].color
            headroom: 70

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 35; width: 68; height: 68; radius: 34
                color: "#F3E7C9"
                border { color: Theme.goldDark; width: 3 }

                Emoji { anchors.centerIn: parent; text: view.symbols[spot.index].emoji; size: 44 }
            }
        }
    }
}
