// Sets the amount for the spot that was tapped.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting
import Gamehall.ColorPrediction

Dialog {
    id: panel

    required property CPV_Socket_Manager controller
    readonly property ChipLayer chipLayer: null // the tray's chips fly nowhere

    shown: controller.betType !== ""
    title: "Bet on " + controller.nameOf(controller.betType)
    panelWidth: 640
    panelHeight: 560
    onCloseRequested: controller.closePanel()

    Countdown { anchors.horizontalCenter: parent.horizontalCenter; y: -8; controller: panel.controller }
    ChipTray { anchors.horizontalCenter: parent.horizontalCenter; y: 90; table: panel }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        spacing: Theme.gap

        Button { objectName: "bet.minus"; width: 96; height: 76; glyph: "minus"; size: 26; onClicked: panel.controller.minus() }
        Pill { width: 260; height: 76; radius: Theme.radius; text: panel.controller.amount; size: 38; textColor: Theme.goldLight }
        Button { objectName: "bet.plus"; width: 96; height: 76; glyph: "plus"; size: 26; onClicked: panel.controller.plus() }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 308
        text: "Total Contact money is: " + panel.controller.amount
        size: 24
    }
    Button {
        objectName: "bet.confirm"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 76
        kind: "gold"; text: panel.controller.confirming ? "Sending…" : "Confirm"; size: 26
        onClicked: panel.controller.confirm()
    }
}
