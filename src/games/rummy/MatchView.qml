// The deal and the pool table.
import QtQuick
import Gamehall.Ui
import Gamehall.Rummy

RummyView {
    id: view

    required property MatchTable controller

    component PointsButton: Button {
        objectName: "points"
        glyph: "history"
        text: "Points"
    }

    table: controller
    buttons: PointsButton { onClicked: view.controller.showPoints() }
    boardButtons: PointsButton { onClicked: view.controller.showPoints() }

    Dialog {
        z: 200
        shown: view.controller.pointsShown
        title: "Points"
        closeName: "points.close"
        panelWidth: Math.max(680, 160 + 170 * view.controller.pointsHeaders.length)
        panelHeight: 180 + 52 * Math.max(3, view.controller.pointsLines.length)
        onCloseRequested: view.controller.closeShowPoints()

        DataTable {
            anchors.fill: parent
            columns: ["Round"].concat(Array.from(view.controller.pointsHeaders)).map((title, column) => ({
                title,
                weight: column === 0 ? 0.5 : 1,
                text: (row, line) => view.controller.pointsLines[line]?.[column] ?? ""
            }))
            model: view.controller.pointsLines.length
        }
    }
}
