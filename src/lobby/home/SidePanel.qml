// The drawer at the right: the audio switches, the settings and the links.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: side

    required property HomePageAPIManager lobby
    readonly property SetHomePageDetails home: lobby.home

    component Entry: TapArea {
        id: entry

        property alias glyph: icon.name

        width: parent.width
        pressedScale: 0.98

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.alpha(Theme.raised, entry.down ? 1 : 0.5) }
        Icon { id: icon; x: 16; anchors.verticalCenter: parent.verticalCenter; color: Theme.gold }
        Label { x: 56; height: parent.height; text: entry.text }
        Icon { anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } name: "next"; size: 18; color: Theme.muted }
    }

    anchors.fill: parent
    visible: home.main.slide > 0

    Scrim { opacity: side.home.main.slide; enabled: side.home.main.sideOpen; onTapped: side.home.main.togglePanel() }
    Panel {
        x: side.width - (width + Theme.gap) * side.home.main.slide
        y: Theme.gap
        width: 400
        height: side.height - 2 * y
        opacity: side.home.main.slide
        enabled: side.home.main.sideOpen
        trimmed: true

        MouseArea { anchors.fill: parent }
        Column {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 6

            Item {
                width: parent.width
                height: 76

                Avatar { address: side.home.picture }
                Column {
                    anchors { left: parent.left; leftMargin: 76; right: close.left; rightMargin: 8 }
                    y: 4

                    Label { width: parent.width; text: side.home.userName; maximumLineCount: 1; weight: Font.Bold }
                    Label { width: parent.width; text: "ID: " + side.home.userId + "  ·  🪙 " + side.home.shortWallet; size: Theme.fontSmall; color: Theme.gold }
                    Label { width: parent.width; text: side.home.mobile; size: Theme.fontSmall; color: Theme.muted }
                }
                Button { id: close; objectName: "menu.close"; anchors.right: parent.right; y: 4; glyph: "close"; onClicked: side.home.main.togglePanel() }
            }
            Hairline { width: parent.width }
            Toggle { objectName: "menu.music"; width: parent.width; text: "Music"; checked: side.home.settings.switches.isMusic; onToggled: side.home.settings.switches.toggleMusic(!checked) }
            Toggle { objectName: "menu.sound"; width: parent.width; text: "Sound"; checked: side.home.settings.switches.isSound; onToggled: side.home.settings.switches.toggleSound(!checked) }
            Entry { objectName: "menu.luckyslot"; glyph: "plus"; text: "Lucky slot"; onClicked: side.lobby.commingSoon() }
            Entry { objectName: "menu.settings"; glyph: "settings"; text: "Settings and help"; onClicked: side.home.main.openPanel("Settings") }
            Entry { objectName: "link.terms"; glyph: "info"; text: "Terms and Conditions"; onClicked: side.lobby.openTerms() }
            Entry { objectName: "link.privacy"; glyph: "eye"; text: "Privacy Policy"; onClicked: side.lobby.refuseLink() }
            Entry { objectName: "link.contact"; glyph: "help"; text: "Contact us"; onClicked: side.lobby.refuseLink() }
            Entry { objectName: "link.update"; glyph: "refresh"; text: "Update the app"; onClicked: side.home.openUpdateUrl() }
            Entry { objectName: "link.delete"; glyph: "close"; text: "Delete account"; onClicked: side.lobby.refuseLink() }
        }
    }
}
