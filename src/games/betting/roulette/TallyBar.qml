// Undo, clear and rebet. They change only the table's own tally, and say so.
import QtQuick
import Gamehall.Roulette
import Gamehall.Ui

Column {
    id: bar

    required property SceneRoulette table

    spacing: 4

    Row {
        anchors.right: parent.right
        spacing: 8

        Button { objectName: "rebet"; text: "Rebet"; visible: bar.table.rebetOffered; onClicked: bar.table.onButtonRebet() }
        Button { objectName: "undo"; text: "Undo"; enabled: bar.table.canUndo; onClicked: bar.table.onButtonUndo() }
        Button { objectName: "clear"; text: "Clear"; enabled: bar.table.canUndo; onClicked: bar.table.onButtonClear() }
    }
    Caption {
        anchors.right: parent.right
        text: bar.table.rebetOffered ? "Rebet sends no bet; bets already sent stand" : "Tally only: bets already sent stand"
        color: Theme.text
    }
}
