// Who is playing and with how much, and between the two the latest winner.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: bar

    required property SetHomePageDetails home

    BarBackground {}
    TapArea {
        objectName: "menu.profile"
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 264
        height: 66
        onClicked: bar.home.main.openPanel("Profile")

        Avatar { width: 66; address: bar.home.picture }
        Column {
            anchors { left: parent.left; leftMargin: 78; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label { width: parent.width; text: bar.home.userName; maximumLineCount: 1; size: Theme.fontLarge - 2; weight: Font.Bold }
            Label { width: parent.width; text: "ID: " + bar.home.userId; size: Theme.fontSmall; color: Theme.gold }
        }
    }
    WinnerNotice {
        anchors { left: parent.left; leftMargin: 308; verticalCenter: parent.verticalCenter }
        notices: bar.home.notices
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        WalletPill { text: bar.home.wallet }
        Button { objectName: "menu.addcash"; kind: "good"; glyph: "plus"; text: "Add cash"; onClicked: bar.home.main.openPanel("Shop") }
        Button { objectName: "menu.open"; glyph: "menu"; onClicked: bar.home.main.togglePanel() }
    }
}
