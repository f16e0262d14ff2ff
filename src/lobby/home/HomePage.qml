// The home page: profile bar, banners, game tiles, the menu, and the panels that open over them.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: page

    required property HomePageAPIManager lobby
    readonly property SetHomePageDetails home: lobby.home
    readonly property MainController main: home.main

    TileShelf { x: 296; y: 88; width: parent.width - x; height: 540; main: page.main }
    BannerColumn { x: Theme.margin; y: 104; width: 264; height: 488; home: page.home }
    ProfileBar { width: parent.width; height: 88; home: page.home }
    MenuBar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 92
        lobby: page.lobby
    }
    SidePanel { lobby: page.lobby }

    Loader {
        anchors.fill: parent
        active: page.home.bonus.shown
        sourceComponent: BonusPanel { bonus: page.home.bonus }
    }
    Loader {
        anchors.fill: parent
        sourceComponent: ({ Share: share, Settings: settings, Offers: offers })[page.main.panel] ?? null
    }
    Component { id: share; SharePanel { share: page.home.share; onCloseRequested: page.main.closePanel() } }
    Component { id: settings; SettingsPanel { home: page.home; onCloseRequested: page.main.closePanel() } }
    Component { id: offers; OffersPanel { banners: page.home.banners; onCloseRequested: page.main.closePanel() } }

    Banner {
        anchors.centerIn: parent
        shown: page.main.comingSoon
        color: Theme.violet
        text: "Coming Soon"
        detail: "This game is not open yet"
    }
}
