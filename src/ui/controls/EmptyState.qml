// Stands in the middle of a list that has nothing to show.
import QtQuick
import Gamehall.Ui

Column {
    property alias emoji: picture.text
    property alias text: label.text

    width: 420
    spacing: Theme.gap

    Emoji {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        text: "🗂️"
        size: 64
        opacity: 0.85
    }
    Label {
        id: label

        width: parent.width
        text: "Nothing here yet"
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
