// The picture of a game's tile, chosen by the tile's index, on a square of 176.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Loader {
    required property int game

    width: 176
    height: 176
    sourceComponent: ({
        0: twoDice, 1: andarBahar, 2: baccarat, 3: roulette, 6: animals, 8: pointsRummy, 9: teenPatti,
        10: dragonTiger, 11: luckySeven, 13: dragonTigerTable, 14: cars, 15: redBlack, 16: coins, 20: aviator,
        21: poker, 22: dealRummy, 23: poolRummy, 24: jackpot, 25: colorWheel, 27: colorBalls, 28: jhandiMunda,
        29: ludoOnline, 30: ludoLocal
    })[game] ?? more

    component Chip: ChipFace { width: 44; height: width }
    component Medal: Rectangle {
        id: medal

        property string text
        property color tint: Theme.gold

        width: 50
        height: width
        radius: width / 2
        border { color: Qt.lighter(tint, 1.5); width: width / 22 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(medal.tint, 1.3) }
            GradientStop { position: 1; color: Qt.darker(medal.tint, 1.45) }
        }

        Shadow { z: -1; y: 4; width: medal.width; height: medal.height; radius: medal.radius; blur: 6 }
        Rectangle {
            anchors { fill: parent; margins: medal.width / 8 }
            radius: width / 2
            color: "transparent"
            border { color: Theme.alpha(Qt.darker(medal.tint, 2), 0.45); width: 1.5 }
        }
        Label {
            anchors.centerIn: parent
            text: medal.text
            size: medal.width * (text.length > 2 ? 0.32 : text.length > 1 ? 0.36 : 0.5)
            weight: Font.Black
            color: medal.tint.hslLightness > 0.6 ? Qt.darker(Theme.goldDark, 1.9) : Theme.text
        }
    }
    component SignDie: Die {
        property alias suit: sign.suit

        value: 0

        SuitSign { id: sign; anchors { fill: parent; margins: parent.width / 5 } }
    }
    component LudoBoard: Rectangle {
        width: 116
        height: width
        radius: 12
        color: Theme.text
        antialiasing: true

        Shadow { z: -1; y: 5; width: parent.width; height: width; radius: 12; blur: 8 }
        Repeater {
            model: [Theme.bad, Theme.good, Theme.gold, Theme.blue]

            Item {
                id: quarter

                required property int index
                required property color modelData

                anchors.fill: parent
                rotation: 90 * index

                Rectangle { x: 4; y: 4; width: 42; height: 42; radius: 9; color: quarter.modelData }
                Rectangle { x: 12; y: 12; width: 26; height: 26; radius: 6; color: Theme.text }
                Rectangle { x: 18; y: 18; width: 14; height: 14; radius: 7; color: quarter.modelData }
                Row {
                    x: 9
                    y: 54
                    spacing: 2

                    Repeater {
                        model: 4

                        Rectangle { width: 8; height: 8; radius: 4; color: quarter.modelData }
                    }
                }
            }
        }
        Emoji { anchors.centerIn: parent; text: "⭐"; size: 20 }
    }

    Component {
        id: pointsRummy

        Item {
            CardFan { y: 42; names: ["rs10", "rsj", "rsq", "rsk"]; cardWidth: 68; spread: 15 }
            Chip { x: 18; y: 118; value: 10 }
        }
    }
    Component {
        id: poolRummy

        Item {
            CardFan { y: 42; names: ["bl7", "bl8", "jkr1"]; cardWidth: 68 }
            Medal { x: 14; y: 112; width: 56; text: "101" }
        }
    }
    Component {
        id: dealRummy

        Item {
            CardFan { y: 42; names: ["", "", "rpq"]; cardWidth: 68 }
            Emoji { x: 12; y: 108; text: "🏆"; size: 62 }
        }
    }
    Component {
        id: teenPatti

        Item {
            CardFan { y: 40; names: ["bla", "rsa", "bpa"]; cardWidth: 72; spread: 19 }
            Chip { x: 14; y: 120; value: 100 }
            Chip { x: 44; y: 128; value: 1000 }
        }
    }
    Component {
        id: jackpot

        Item {
            CardFan { y: 40; names: ["rpk", "blk", "rsk"]; cardWidth: 66 }
            Emoji { x: 10; y: 98; text: "💰"; size: 72 }
            Emoji { x: 118; y: 126; text: "🪙"; size: 42 }
        }
    }
    Component {
        id: poker

        Item {
            CardFan { y: 36; names: ["bpa", "bpk"]; cardWidth: 76; spread: 24 }
            Chip { x: 12; y: 116; value: 5000 }
            Chip { x: 44; y: 128; value: 100 }
            Chip { x: 120; y: 124; value: 50 }
        }
    }
    Component {
        id: andarBahar

        Item {
            CardFace { x: 16; y: 66; width: 58; height: 81; rotation: -14; name: "bp9" }
            CardFace { x: 102; y: 66; width: 58; height: 81; rotation: 14; name: "" }
            CardFace { x: 54; y: 38; width: 68; height: 95; name: "rsj" }
            Medal { x: 20; y: 126; width: 44; text: "A"; tint: Theme.blue }
            Medal { x: 112; y: 126; width: 44; text: "B"; tint: Theme.bad }
        }
    }
    Component {
        id: baccarat

        Item {
            CardFan { y: 58; names: ["rp9", "blk"]; cardWidth: 72; spread: 24 }
            Emoji { x: 14; y: 22; text: "👑"; size: 58; rotation: -20 }
            Chip { x: 14; y: 124; value: 10000 }
        }
    }
    Component {
        id: redBlack

        Item {
            CardFace { x: 16; y: 44; width: 76; height: 106; rotation: -10; name: "rsq" }
            CardFace { x: 86; y: 44; width: 76; height: 106; rotation: 10; name: "bpk" }
            Medal { x: 65; y: 124; width: 46; text: "VS" }
        }
    }
    Component {
        id: dragonTiger

        Item {
            Emoji { x: 4; y: 30; text: "🐲"; size: 98 }
            Emoji { x: 78; y: 76; text: "🐯"; size: 94 }
            Medal { x: 30; y: 122; width: 44; text: "VS" }
        }
    }
    Component {
        id: dragonTigerTable

        Item {
            Emoji { x: 8; y: 36; text: "🐉"; size: 100 }
            Emoji { x: 70; y: 76; text: "🐅"; size: 98 }
            Chip { x: 20; y: 128; width: 40; value: 50 }
        }
    }
    Component {
        id: twoDice

        Item {
            Die { x: 20; y: 48; width: 72; height: 72; value: 3; rotation: -16 }
            Die { x: 84; y: 84; width: 72; height: 72; value: 4; rotation: 14; color: Theme.bad }
        }
    }
    Component {
        id: luckySeven

        Item {
            Medal { x: 38; y: 36; width: 100; text: "7" }
            Die { x: 16; y: 112; width: 50; height: 50; value: 2; rotation: -16 }
            Die { x: 110; y: 112; width: 50; height: 50; value: 5; rotation: 14 }
        }
    }
    Component {
        id: jhandiMunda

        Item {
            SignDie { x: 58; y: 38; width: 60; height: 60; suit: "bp"; rotation: 8 }
            SignDie { x: 18; y: 98; width: 62; height: 62; suit: "rs"; rotation: -14 }
            Die {
                x: 94; y: 100; width: 62; height: 62; value: 0; rotation: 12

                Emoji { anchors.centerIn: parent; text: "🚩"; size: 40 }
            }
        }
    }
    Component {
        id: coins

        Item {
            Medal { x: 74; y: 40; width: 88; text: "T"; tint: Theme.muted; rotation: 12 }
            Medal { x: 16; y: 68; width: 96; text: "H"; rotation: -10 }
        }
    }
    Component {
        id: roulette

        Item {
            WheelArt { x: 22; y: 34; width: 132; height: 132; slices: 24; colors: [Theme.bad, Theme.well] }
            Rectangle { x: 114; y: 66; width: 12; height: 12; radius: 6; color: Theme.text }
            Chip { x: 12; y: 126; value: 500 }
        }
    }
    Component {
        id: animals

        Item {
            WheelArt { x: 22; y: 34; width: 132; height: 132; slices: 8; colors: [Theme.good, Theme.orange] }
            Emoji { x: 48; y: 60; text: "🦁"; size: 80 }
            Emoji { x: 8; y: 122; text: "🐼"; size: 46 }
            Emoji { x: 122; y: 122; text: "🦅"; size: 46 }
        }
    }
    Component {
        id: cars

        Item {
            WheelArt { x: 28; y: 32; width: 120; height: 120; colors: [Theme.well, Theme.text] }
            Emoji { x: 14; y: 22; text: "🏎️"; size: 148 }
        }
    }
    Component {
        id: colorWheel

        Item {
            WheelArt { x: 22; y: 34; width: 132; height: 132; colors: [Theme.good, Theme.violet, Theme.bad] }
            Emoji { x: 74; y: 26; text: "🔻"; size: 28 }
        }
    }
    Component {
        id: colorBalls

        Item {
            Medal { x: 54; y: 38; width: 68; text: "5"; tint: Theme.violet }
            Medal { x: 16; y: 94; width: 70; text: "3"; tint: Theme.good }
            Medal { x: 90; y: 94; width: 70; text: "8"; tint: Theme.bad }
        }
    }
    Component {
        id: aviator

        Item {
            Emoji { x: 104; y: 112; text: "☁️"; size: 60; opacity: 0.55 }
            Emoji { x: 12; y: 42; text: "☁️"; size: 44; opacity: 0.35 }
            Hairline { x: -4; y: 138; width: 90; height: 5; rotation: -45 }
            Emoji { x: 40; y: 34; text: "✈️"; size: 118 }
        }
    }
    Component {
        id: ludoOnline

        Item {
            LudoBoard { x: 26; y: 42; rotation: -9 }
            Die { x: 112; y: 114; width: 50; height: 50; value: 6; rotation: 16; color: Theme.bad }
        }
    }
    Component {
        id: ludoLocal

        Item {
            LudoBoard { x: 36; y: 42; rotation: 9 }
            Die { x: 14; y: 114; width: 50; height: 50; value: 4; rotation: -14; color: Theme.violet }
        }
    }
    Component {
        id: more

        Item {
            Emoji { x: 38; y: 50; text: "⏳"; size: 100; rotation: 10 }
            Emoji { x: 120; y: 40; text: "✨"; size: 40 }
        }
    }
}
