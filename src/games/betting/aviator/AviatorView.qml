// Aviator: the flight above the two bet panels, and the histories beside them.
import QtQuick
import Gamehall.Aviator
import Gamehall.Ui

Item {
    id: view

    required property Aviator_Socket controller

    anchors.fill: parent

    Backdrop { glowColor: Theme.violet }
    TopBar {
        title: "Aviator"
        subtitle: "Cash out before the plane crashes"
        onLeaveRequested: view.controller.leave()

        WalletPill { text: view.controller.wallet }
        Button { objectName: "mainmenu"; glyph: "exit"; onClicked: view.controller.backToMainMenu() }
    }
    HistoryView { x: 20; y: 80; width: 296; height: 626; controller: view.controller }
    FlightView { x: 328; y: 80; width: 932; height: 430; controller: view.controller }
    BetPanelView { x: 328; y: 520; width: 460; height: 186; number: 1; panel: view.controller.firstPanel }
    BetPanelView { x: 800; y: 520; width: 460; height: 186; number: 2; panel: view.controller.secondPanel }
}
