// The pot: a heap of chips over its amount.
import QtQuick
import Gamehall.Ui

Item {
    property alias text: amount.text

    implicitWidth: 120
    implicitHeight: 84

    Repeater {
        model: [{ x: 10, y: 12, value: 10 }, { x: 62, y: 12, value: 50 }, { x: 36, y: 0, value: 100 }]

        ChipFace {
            required property var modelData

            x: modelData.x
            y: modelData.y
            width: 48
            height: 48
            value: modelData.value
        }
    }
    Pill {
        id: amount

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.max(implicitWidth, 132)
        size: Theme.fontLarge
        color: Theme.well
        textColor: Theme.goldLight
        border { color: Theme.goldDark; width: 2 }
    }
}
