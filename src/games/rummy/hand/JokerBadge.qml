// Marks the card it lies on as a joker, in the corner that stays uncovered in a fan.
import QtQuick
import Gamehall.Ui

Rectangle {
    x: parent.width * 0.07
    y: parent.height - height - x
    width: Math.max(16, Math.round(parent.width * 0.3))
    height: width
    radius: width / 2
    color: Theme.gold
    border { color: Theme.goldDark; width: 1 }

    Label {
        anchors.centerIn: parent
        text: "J"
        size: parent.width * 0.62
        weight: Font.Black
        color: Theme.ink
    }
}
