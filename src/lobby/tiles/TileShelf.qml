// The game tiles in two rows that scroll sideways.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: shelf

    required property MainController main

    Flickable {
        id: view

        anchors.fill: parent
        contentWidth: grid.width + grid.x + Theme.margin
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Grid {
            id: grid

            x: 12
            y: 16
            rows: 2
            flow: Grid.TopToBottom
            rowSpacing: 16
            columnSpacing: 12

            Repeater {
                model: shelf.main.tiles

                GameTile {
                    required property var modelData

                    game: modelData.index
                    text: modelData.title
                    tag: modelData.tag
                    tint: modelData.tint
                    visible: !shelf.main.hiddenTiles.includes(game)
                    comingSoon: shelf.main.badgedTiles.includes(game)
                    onClicked: shelf.main.openTile(game)
                }
            }
        }
    }
    // A mouse wheel turns up and down only.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const wanted = view.contentX - wheel.angleDelta.y - wheel.angleDelta.x
            view.contentX = Math.max(0, Math.min(wanted, view.contentWidth - view.width))
        }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        width: 240
        height: 6
        radius: 3
        visible: view.contentWidth > view.width
        color: Theme.alpha(Theme.line, 0.7)

        Rectangle {
            x: parent.width * view.visibleArea.xPosition
            width: parent.width * view.visibleArea.widthRatio
            height: 6
            radius: 3
            color: Theme.gold
        }
    }
}
