// Every game's table list: its poster, then the choice of players or the tables.
import QtQuick
import Gamehall.Ui
import Gamehall.TableLists

Item {
    id: view

    required property TableList controller

    anchors.fill: parent

    Backdrop { glowColor: poster.tint }
    TopBar {
        id: bar

        title: poster.title
        subtitle: view.controller.choosingPlayers ? "How many at the table?" : "Choose your table"
        onLeaveRequested: view.controller.leave()

        Button {
            objectName: "players.change"
            visible: view.controller.playerCounts.length > 0 && !view.controller.choosingPlayers
            emoji: "👥"
            text: view.controller.playerNumber + " players · Change"
            onClicked: view.controller.changePlayers()
        }
        WalletPill { text: view.controller.wallet }
    }
    GamePoster {
        id: poster

        anchors { left: parent.left; top: bar.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: 8 }
        width: 340
        game: view.controller.game

        Button {
            objectName: "private"
            width: parent.width
            visible: view.controller.privatePanel !== ""
            emoji: "🔒"
            text: "Private table"
            onClicked: view.controller.openPanel(view.controller.privatePanel)
        }
        Button {
            objectName: "custom"
            width: parent.width
            visible: view.controller.customPanel !== ""
            emoji: "🎚️"
            text: "Custom table"
            onClicked: view.controller.openPanel(view.controller.customPanel)
        }
    }
    PlayerCountPanel {
        anchors.fill: list
        visible: view.controller.choosingPlayers
        controller: view.controller
        accent: poster.tint
    }
    ListView {
        id: list

        anchors {
            left: poster.right; right: parent.right; top: poster.top; bottom: poster.bottom
            leftMargin: Theme.margin; rightMargin: Theme.margin
        }
        visible: !view.controller.choosingPlayers
        model: view.controller.tables
        spacing: Theme.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: TableRowCard {
            width: list.width
            // Up to six rows share the height; with more, half a row shows that the list goes on.
            height: (list.height + list.spacing) / (list.count > 6 ? 6.5 : Math.max(list.count, 5)) - list.spacing
            headings: view.controller.headings
            accent: poster.tint
            onJoined: view.controller.join(index)
        }
    }
    ScrollMark { view: list }
    Spinner {
        anchors.centerIn: list
        visible: list.visible && list.count === 0 && view.controller.loading
    }
    EmptyState {
        anchors.centerIn: list
        visible: list.visible && list.count === 0 && !view.controller.loading
        emoji: "🪑"
        text: "No tables to show"
    }
}
