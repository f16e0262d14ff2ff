// A card for each seat of the table while it fills.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

Item {
    id: room

    required property TableClient client

    anchors.fill: parent

    TopBar {
        title: "Ludo"
        subtitle: "Boot " + room.client.bootValue
        onLeaveRequested: room.client.leave()
    }
    Column {
        anchors.centerIn: parent
        spacing: 44

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: room.client.full ? "Everyone is here" : "Waiting room"
            size: Theme.fontHuge - 6
            weight: Font.ExtraBold
            color: Theme.goldLight
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: room.width > room.height ? room.client.waiting.count : 2
            spacing: 28

            Repeater {
                model: room.client.waiting

                Panel {
                    id: card

                    required property int index
                    required property string name
                    required property url picture
                    required property bool present
                    readonly property color paint: Theme.ludo[room.client.colourOfSeat(index)]

                    width: 230
                    height: 270
                    tint: Qt.tint(Theme.panel, Theme.alpha(paint, present ? 0.36 : 0.08))
                    border { color: present ? paint : Theme.line; width: 3 }

                    Avatar {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 32
                        width: 140
                        address: card.present ? card.picture : ""
                        fallback: card.present ? "🙂" : "👤"
                        ringColor: card.present ? Theme.gold : Theme.line
                    }
                    Pawn { x: 156; y: 122; width: 48; height: 60; color: card.paint }
                    Label {
                        x: Theme.gap
                        y: 206
                        width: card.width - 2 * x
                        horizontalAlignment: Text.AlignHCenter
                        text: card.present ? card.name : "Open seat"
                        size: Theme.fontLarge + 2
                        weight: Font.Bold
                        color: card.present ? Theme.text : Theme.muted
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 68

            Row {
                anchors.centerIn: parent
                visible: !room.client.full
                spacing: Theme.margin

                Spinner { id: spinner }
                Label { height: spinner.height; text: "Searching for players…"; size: Theme.fontLarge }
            }
            Button {
                objectName: "play.now"
                anchors.centerIn: parent
                width: 300
                height: parent.height
                visible: room.client.full
                kind: "gold"
                text: "Play Now"
                size: Theme.fontTitle - 2
                onClicked: room.client.emitStartGame()
            }
        }
    }
}
