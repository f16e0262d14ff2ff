// One table of a list: its picture or a chip of its stake, its figures under their headings, and the way in.
import QtQuick
import Gamehall.Ui

Panel {
    id: card

    required property int index
    required property var cells
    required property string stake
    required property url picture
    property var headings: []
    property color accent

    signal joined

    radius: Theme.radius + 2
    shadowed: false

    Rectangle {
        anchors { fill: parent; margins: 1; rightMargin: parent.width * 0.55 }
        radius: card.radius - 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(card.accent, 0.55) }
            GradientStop { position: 1; color: Theme.alpha(card.accent, 0) }
        }
    }
    Picture {
        id: emblem

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 10 }
        width: 112
        radius: Theme.radiusSmall
        address: card.picture

        ChipFace {
            anchors.centerIn: parent
            visible: !emblem.ready
            value: Math.min(Number(card.stake) || 0, 1e9)
        }
    }
    Row {
        id: figures

        anchors { left: emblem.right; right: join.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }

        Repeater {
            model: card.headings

            Column {
                id: figure

                required property int index
                required property string modelData

                width: figures.width / card.headings.length
                spacing: 2

                Label {
                    width: parent.width
                    text: figure.modelData
                    size: Theme.fontTiny
                    weight: Font.DemiBold
                    font { capitalization: Font.AllUppercase; letterSpacing: 1 }
                    color: Theme.muted
                }
                Label {
                    width: parent.width - Theme.gap
                    text: card.cells[figure.index] ?? ""
                    maximumLineCount: 1
                    size: Theme.fontLarge + 2
                    weight: Font.Bold
                    color: ({ Boot: Theme.goldLight, Stakes: Theme.goldLight, Online: Theme.goodText })[figure.modelData] ?? Theme.text
                }
            }
        }
    }
    Button {
        id: join

        objectName: "join." + card.index
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 150
        kind: "gold"
        size: Theme.fontLarge - 2
        text: "Play"
        onClicked: card.joined()
    }
}
