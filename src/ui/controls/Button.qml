// A button: `kind` is "plain", "gold", "good" or "bad". It shows any of `glyph` (an Icon's name), `emoji` and `text`.
import QtQuick
import Gamehall.Ui

TapArea {
    id: button

    property string kind: "plain"
    property string glyph
    property string emoji
    property int size: Theme.fontBody
    property real radius: Theme.radius
    property color color: checked && kind === "plain" ? Theme.gold
                        : ({ gold: Theme.gold, good: Theme.good, bad: Theme.bad })[kind] ?? Theme.raised
    readonly property color faceColor: !enabled ? Theme.panel : down ? Qt.darker(color, 1.18) : color
    readonly property color textColor: !enabled ? Theme.muted : color.hslLightness > 0.6 ? Theme.ink : Theme.text
    readonly property real symbolWidth: glyph || emoji ? size * 1.35 + (text ? content.spacing : 0) : 0

    implicitWidth: text ? Math.ceil(label.implicitWidth + symbolWidth) + 44 : implicitHeight
    opacity: enabled ? 1 : 0.65

    background: Item {
        Shadow {
            y: 4
            width: parent.width
            height: parent.height
            radius: button.radius
            blur: 6
            visible: button.enabled
        }
        Rectangle {
            anchors { fill: parent; topMargin: 3 }
            radius: button.radius
            color: Qt.darker(button.faceColor, 1.75)
        }
        Rectangle {
            anchors { fill: parent; bottomMargin: 3 }
            radius: button.radius
            border.width: button.checked && button.kind !== "plain" ? 3 : 1
            border.color: button.checked ? Theme.goldLight : Qt.lighter(button.faceColor, 1.45)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(button.faceColor, 1.25) }
                GradientStop { position: 0.5; color: button.faceColor }
                GradientStop { position: 1; color: Qt.darker(button.faceColor, 1.2) }
            }

            Rectangle {
                x: 3
                y: 2
                width: parent.width - 6
                height: parent.height / 2
                radius: button.radius - 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.sheen }
                    GradientStop { position: 1; color: Theme.alpha(Theme.sheen, 0.01) }
                }
            }
        }
    }

    Row {
        id: content

        anchors { centerIn: parent; verticalCenterOffset: -1 }
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.glyph !== ""
            name: button.glyph
            size: Math.round(button.size * 1.35)
            color: button.textColor
        }
        Emoji {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.emoji !== ""
            text: button.emoji
            size: Math.round(button.size * 1.5)
        }
        Label {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - button.symbolWidth - 12)
            visible: text !== ""
            text: button.text
            size: button.size
            weight: Font.Bold
            color: button.textColor
        }
    }
}
