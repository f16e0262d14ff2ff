// A card in a grid of sums.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: tile

    property bool picked: false
    property color tint: Theme.violet

    radius: Theme.radius + 4
    border { color: picked ? Theme.gold : Qt.lighter(tint, 1.1); width: picked ? 3 : 1 }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(tile.tint, 1.35) }
        GradientStop { position: 1; color: Qt.darker(tile.tint, 3.6) }
    }
}
