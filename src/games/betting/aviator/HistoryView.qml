// Everybody's bets and the player's own, under two tabs.
import QtQuick
import Gamehall.Aviator
import Gamehall.Ui

Panel {
    id: view

    required property Aviator_Socket controller
    readonly property list<BetHistory> histories: [controller.allBets, controller.myBets]

    radius: 18

    Tabs {
        id: tabs

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        titles: [view.controller.allBets.title, view.controller.myBets.title]
        names: ["history.all", "history.mine"]
        onPicked: index => {
            current = index
            view.histories[index].refresh()
        }
    }
    DataTable {
        anchors { fill: parent; margins: 10; topMargin: tabs.height + 18 }
        model: view.histories[tabs.current].bets
        rowHeight: 42
        size: Theme.fontSmall
        emptyText: "No bets yet"
        emptyEmoji: "🛩️"
        columns: [
            { title: "Player", role: "name", weight: 1.6, align: Text.AlignLeft },
            { title: "Bet", role: "bet", weight: 0.9 },
            { title: "Won", role: "winningAmount", align: Text.AlignRight, color: row => row.won ? Theme.goodText : Theme.muted }
        ]
    }
}
