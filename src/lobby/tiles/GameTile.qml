// A game's button on the home page.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

TapArea {
    id: tile

    required property int game
    property string tag
    property color tint
    property bool comingSoon: false

    objectName: "tile." + game
    implicitWidth: 168
    implicitHeight: 236

    Shadow { y: 6; width: tile.width; height: tile.height; radius: 20; blur: 9 }
    Rectangle {
        anchors.fill: parent
        radius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 0.45; color: Theme.goldDark }
            GradientStop { position: 1; color: Qt.darker(Theme.goldDark, 1.7) }
        }
    }
    Rectangle {
        anchors { fill: parent; margins: 2 }
        radius: 18
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(tile.tint, 1.1) }
            GradientStop { position: 0.4; color: tile.tint }
            GradientStop { position: 0.76; color: Qt.darker(tile.tint, 2.2) }
            GradientStop { position: 1; color: Qt.darker(tile.tint, 4) }
        }
    }
    Glow { x: 2; y: 4; width: 164; height: 190; rays: 14; color: Theme.alpha(Theme.goldLight, 0.75) }
    TileArt { anchors.horizontalCenter: parent.horizontalCenter; scale: 0.92; game: tile.game }
    Pill {
        x: 9
        y: 9
        visible: text !== ""
        text: tile.tag
        size: Theme.fontTiny - 2
        color: Theme.alpha(Theme.well, 0.55)
    }
    Hairline { x: 12; y: 180; width: tile.width - 24 }
    Label {
        anchors { fill: parent; topMargin: 182; margins: 6 }
        horizontalAlignment: Text.AlignHCenter
        text: tile.text
        size: Theme.fontBody
        weight: Font.ExtraBold
        wrapMode: Text.Wrap
        lineHeight: 0.9
        style: Text.Raised
        styleColor: Theme.scrim
    }
    Pill {
        anchors.centerIn: parent
        visible: tile.comingSoon
        text: "Coming soon"
        color: Theme.gold
    }
}
