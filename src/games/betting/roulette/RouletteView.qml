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

    Backdrop { z: -2; glowColor: Theme.goldDark }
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
    // These lie beside the wheel, which takes their place in the close-up.
    Item {
        opacity: 1 - view.table.camera.closeUp

        Countdown { x: Theme.margin; y: 88; width: 104; controller: view.controller }
        Plate {
            x: 250
            y: 84
            width: 180
            height: 110
            title: "TABLE TALLY"

            Label { width: parent.width; text: view.table.textBalance; size: 26; weight: Font.ExtraBold; fontSizeMode: Text.HorizontalFit }
            Caption { text: "Not your wallet" }
            Label { width: parent.width; text: view.table.textBet; size: Theme.fontSmall; weight: Font.Bold }
        }
        ResultView { x: 850; y: 84; result: view.table.result }
    }
    // Narrow enough to leave the number that came up beside it.
    RoundBanner { anchors.horizontalCenter: parent.horizontalCenter; y: 274; width: 420; controller: view.controller }
    PlayerSeat { x: Theme.margin; y: 636; table: view }
    Plate {
        x: 281
        y: 642
        width: 108
        height: 64
        title: "STAKED"

        Label {
            objectName: "staked"
            width: parent.width
            text: view.controller.staked
            size: Theme.fontLarge
            weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            color: Theme.goldLight
        }
    }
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
    // Each booked bet's amount rises from the player's picture in the margin beside the table, clear of the
    // areas and the countdown, and fades.
    Repeater {
        model: view.controller.betLabels

        Rectangle {
            required property string text
            required property real rise

            objectName: "floatingBet"
            x: Theme.margin + 2
            y: 592 - 340 * rise
            width: 72
            height: 40
            radius: height / 2
            color: Theme.alpha(Theme.text, 1 - rise)

            Label {
                anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
                horizontalAlignment: Text.AlignHCenter
                text: parent.text
                size: 22
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                color: "red"
            }
        }
    }
    // The menu and the exit question are made when first asked for, which most visits never do.
    Loader {
        id: menu

        property bool shown: false

        anchors.fill: parent
        z: 100
        active: false
        onShownChanged: {
            active = true
            shown ? view.table.blockBets() : view.table.releaseBets()
        }
        sourceComponent: TableMenu {
            shown: menu.shown
            controller: view.controller
            onCloseRequested: menu.shown = false
        }
    }
    Loader {
        anchors.fill: parent
        z: 100
        active: view.controller.exitPanel
        onLoaded: active = true // and kept from then on
        sourceComponent: ConfirmDialog {
            shown: view.controller.exitPanel
            title: "Leave the table?"
            text: "Bets already sent stand, and are paid into your wallet if they win."
            onAccepted: view.controller.disconnectToMain()
            onRejected: view.controller.backToGame()
        }
    }
    RoundNotices { controller: view.controller }
    // Under the controls, but made last, so that the table's pictures are the first to start painting.
    TableView { z: -1; controller: view.controller }
}
