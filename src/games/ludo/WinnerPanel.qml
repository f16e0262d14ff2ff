// The end of an online game: the winner, then a row for everybody else.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

Dialog {
    id: panel

    required property LudoSocketManager table

    component Standing: Panel {
        id: standing

        required property string name
        required property url picture
        required property string place
        property bool won: false

        width: parent.width
        height: 72
        radius: Theme.radius
        shadowed: false
        trimmed: won
        tint: won ? Qt.tint(Theme.panel, Theme.alpha(Theme.gold, 0.3)) : Theme.raised

        Avatar { x: 10; y: 8; width: 56; address: standing.picture; ringColor: standing.won ? Theme.gold : Theme.line }
        Label {
            anchors { fill: parent; leftMargin: 82; rightMargin: 130 }
            text: standing.name
            size: Theme.fontLarge
            weight: Font.Bold
        }
        Pill {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            text: standing.place
            size: Theme.fontBody
            color: standing.won ? Theme.gold : Theme.glass
        }
    }

    shown: table.ended
    closable: false
    panelWidth: 580
    panelHeight: rows.height + Theme.touch + 3 * padding

    Column {
        id: rows
        width: parent.width
        spacing: Theme.gap

        Trophy {}
        Standing {
            visible: name !== ""
            name: panel.table.winnerName
            picture: panel.table.winnerPicture
            place: "Winner"
            won: true
        }
        Repeater {
            model: panel.table.losers

            Standing { width: rows.width }
        }
    }
    Button {
        objectName: "winner.leave"
        anchors.bottom: parent.bottom
        width: parent.width
        kind: "gold"
        text: "Back to the lobby"
        onClicked: panel.table.back()
    }
}
