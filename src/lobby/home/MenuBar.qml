// The row of buttons along the bottom of the home page.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: bar

    required property HomePageAPIManager lobby

    component Entry: TapArea {
        id: entry

        property alias emoji: picture.text

        width: (bar.width - 336) / 8
        height: 80
        pressedScale: 0.9

        Glow { anchors.horizontalCenter: parent.horizontalCenter; y: -8; width: 100; height: 70; color: Theme.alpha(Theme.nightGlow, entry.down ? 1 : 0.55) }
        Emoji { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: 42 }
        Label {
            y: 54
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: entry.text
            size: Theme.fontSmall
            weight: Font.DemiBold
        }
    }

    BarBackground { atTop: false }
    Button {
        objectName: "menu.bonus"
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 264
        height: 62
        kind: "gold"
        emoji: "🎁"
        text: "Daily bonus"
        size: Theme.fontLarge - 1
        onClicked: bar.lobby.home.bonus.open()
    }
    Row {
        anchors { left: parent.left; leftMargin: 308; verticalCenter: parent.verticalCenter }

        Repeater {
            model: [
                { name: "deposit", emoji: "💳", text: "Deposit", panel: "Deposit" },
                { name: "withdraw", emoji: "🏦", text: "Withdraw", panel: "Withdraw" },
                { name: "statement", emoji: "🧾", text: "Statement", panel: "Statement" },
                { name: "history", emoji: "🕰️", text: "History", panel: "History" },
                { name: "referrals", emoji: "🤝", text: "Refer & earn", panel: "Referrals" },
                { name: "share", emoji: "📣", text: "Share", panel: "Share" },
                { name: "account", emoji: "🪪", text: "Account", panel: "Account" }
            ]

            Entry {
                required property var modelData

                objectName: "menu." + modelData.name
                emoji: modelData.emoji
                text: modelData.text
                onClicked: bar.lobby.home.main.openPanel(modelData.panel)
            }
        }
        Entry { objectName: "logout"; emoji: "🚪"; text: "Log out"; onClicked: bar.lobby.logout() }
    }
}
