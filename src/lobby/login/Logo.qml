// The app's emblem and name.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    implicitWidth: 520
    implicitHeight: 430

    Glow { x: -90; y: -150; width: 700; height: 660; rays: 18; color: Theme.alpha(Theme.gold, 0.3) }
    Glow { x: 20; y: -20; width: 480; height: 400; color: Theme.alpha(Theme.gold, 0.3) }
    CardFan { x: 172; y: 40; names: ["rp10", "blj", "rsq", "bpk", "rsa"]; cardWidth: 140; spread: 16 }
    ChipFace { x: 70; y: 196; width: 84; height: 84; value: 1000; rotation: -14 }
    ChipFace { x: 128; y: 222; width: 76; height: 76; value: 100; rotation: 10 }
    Die { x: 330; y: 224; value: 5; rotation: -12; color: Theme.bad }
    Die { x: 388; y: 198; value: 6; rotation: 18 }
    Label {
        y: 300
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Gamehall"
        size: 76
        weight: Font.Black
        color: Theme.goldLight
        style: Text.Raised
        styleColor: Theme.goldDark
    }
    Hairline { x: 40; y: 394; width: parent.width - 80; height: 2 }
    Label {
        y: 406
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "CARDS  ·  DICE  ·  LIVE TABLES"
        font.letterSpacing: 3
        size: Theme.fontSmall
        weight: Font.DemiBold
        color: Theme.gold
    }
}
