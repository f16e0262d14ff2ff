// A raised card to put things on. `trimmed` edges it with gold.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: panel

    property color tint: Theme.panel
    property bool trimmed: false
    property bool shadowed: true

    radius: Theme.radiusLarge
    border { color: trimmed ? Theme.goldDark : Theme.line; width: trimmed ? 2 : 1 }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(panel.tint, 1.3) }
        GradientStop { position: 1; color: Qt.darker(panel.tint, 1.15) }
    }

    Shadow {
        z: -1
        y: 7
        width: panel.width
        height: panel.height
        radius: panel.radius
        blur: 16
        visible: panel.shadowed
    }
    Hairline {
        x: panel.radius
        y: panel.border.width
        width: panel.width - 2 * x
        color: Theme.alpha(panel.trimmed ? Theme.goldLight : Theme.text, 0.35)
    }
}
