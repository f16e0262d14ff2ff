// Tiles in `columns`, with a spinner while they load and a notice if there are none.
import QtQuick
import Gamehall.Ui

Item {
    id: tiles

    property alias model: grid.model
    property alias delegate: grid.delegate
    property int columns: 4
    property real tileHeight: 190
    readonly property real tileWidth: grid.cellWidth - Theme.gap
    property bool loading: false
    property alias emptyText: empty.text

    GridView {
        id: grid

        anchors { fill: parent; rightMargin: -Theme.gap; bottomMargin: -Theme.gap }
        cellWidth: Math.floor(width / tiles.columns)
        cellHeight: tiles.tileHeight + Theme.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    }
    ScrollMark { view: grid; x: tiles.width + 6 }
    Spinner { anchors.centerIn: parent; visible: tiles.loading && grid.count === 0 }
    EmptyState { id: empty; anchors.centerIn: parent; visible: !tiles.loading && grid.count === 0 }
}
