// The stock avatars. Its children stand in a row beside the confirming button.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Dialog {
    id: dialog

    default property alias extras: extras.data
    required property AvatarGrid grid
    property real chosenOpacity: 1

    shown: grid.shown
    title: "Choose an avatar"
    panelWidth: 860
    panelHeight: 470
    closeName: "avatar.close"
    onCloseRequested: grid.close()

    content: [
        TileGrid {
            id: tiles

            anchors { fill: parent; bottomMargin: 76 }
            columns: 6
            tileHeight: tileWidth
            emptyText: "There are no avatars to choose from"
            model: dialog.grid.addresses.length
            delegate: TapArea {
                id: tile

                required property int index

                objectName: "avatar." + index
                width: tiles.tileWidth
                height: width
                checked: index === dialog.grid.chosen
                onClicked: dialog.grid.choose(index)

                Avatar {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    address: dialog.grid.addresses[tile.index] ?? ""
                    fallback: ""
                    ringColor: tile.checked ? Theme.gold : Theme.line
                    opacity: tile.checked ? dialog.chosenOpacity : 1
                }
                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                    width: 38
                    height: 38
                    radius: 19
                    visible: tile.checked
                    color: Theme.gold

                    Icon { anchors.centerIn: parent; name: "check"; color: Theme.ink }
                }
            }
        },
        Row {
            id: extras

            anchors.bottom: parent.bottom
            spacing: Theme.gap
        },
        Button {
            objectName: "avatar.confirm"
            anchors { right: parent.right; bottom: parent.bottom }
            kind: "gold"
            text: "Use this avatar"
            enabled: dialog.grid.chosen >= 0
            onClicked: dialog.grid.confirm()
        }
    ]
}
