// Roulette: the 3D table, and the flat controls and notices in front of it.
import QtQuick
import Gamehall.Betting
import Gamehall.Roulette
import Gamehall.Ui

Item {
    id: view

    required property RouletteManager controller
    readonly property SceneRoulette table: controller.table
    readonly property ChipLayer chipLayer: null

    function toggleExit() { controller.exitPanel ? controller.backToGame() : controller.exit() }

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: toggleExit()
    Keys.onBackPressed: toggleExit()

    Backdrop { glowColor: Theme.goldDark }
    TableView { controller: view.controller }
    Rectangle {
        x: -Theme.overhang
        y: 626
        width: parent.width + 2 * Theme.overhang
        height: Theme.overhang
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.nightBottom, 0) }
            GradientStop { position: 0.025 - 0.012 * view.table.camera.closeUp; color: Theme.alpha(Theme.nightBottom, 0.85 + 0.15 * view.table.camera.closeUp) }
        }
    }
    TopBar {
        title: "Roulette"
        onLeaveRequested: view.controller.leave()

        Button { objectName: "menu"; glyph: "menu"; onClicked: menu.shown = true }
    }
    Panel {
        x: Theme.margin
        y: 84
        width: 196
        height: 104
        tint: Theme.well

        Column {
            anchors { fill: parent; margins: 14; topMargin: 10 }

            Label { width: parent.width; text: view.table.textBalance; size: 26; weight: Font.ExtraBold }
            Caption { text: "Table tally, not your wallet" }
            Label { topPadding: 8; width: parent.width; text: view.table.textBet; weight: Font.Bold; color: Theme.gold }
        }
    }
    Countdown { x: 290; y: 84; width: 104; opacity: 1 - view.table.camera.closeUp; controller: view.controller }
    ResultView {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 84
        result: view.table.result
    }
    RoundBanner { anchors.horizontalCenter: parent.horizontalCenter; y: 274; controller: view.controller }
    PlayerSeat { x: Theme.margin; y: 636; table: view }
    ChipTray {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        enabled: !view.table.spinning
        opacity: enabled ? 1 : 0.45
        lively: true
        table: view
    }
    TallyBar {
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 4 }
        table: view.table
    }
    Component {
        id: floatingBet

        Pill {
            id: label

            property real rise: 0

            x: 130
            y: 620 - 340 * rise
            size: 30
            textColor: "red"
            color: Theme.alpha(Theme.text, 1 - rise)
            border.width: 0

            NumberAnimation on rise { to: 1; duration: 1000; onFinished: label.destroy() }
        }
    }
    Connections {
        function onBetAccepted(label) { floatingBet.createObject(view, { text: label }) }

        target: view.controller
    }
    TableMenu {
        id: menu

        shown: false
        controller: view.controller
        onShownChanged: shown ? view.table.blockBets() : view.table.releaseBets()
        onCloseRequested: shown = false
    }
    ConfirmDialog {
        shown: view.controller.exitPanel
        title: "Leave the table?"
        text: "Bets already sent stand, and are paid into your wallet if they win."
        onAccepted: view.controller.disconnectToMain()
        onRejected: view.controller.backToGame()
    }
    RoundNotices { controller: view.controller }
}
