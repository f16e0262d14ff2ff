// A die with a symbol in place of pips.
import QtQuick
import Gamehall.Ui

Die {
    property alias emoji: symbol.text

    width: 56
    height: width
    value: 0
    // Thrown dice land from larger.
    zoom: 1.3

    Emoji {
        id: symbol
        anchors { centerIn: parent; verticalCenterOffset: -1 }
        size: Math.round(parent.width * 0.68)
        zoom: parent.zoom
    }
}
