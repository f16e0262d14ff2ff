// The frame of an account panel: the top bar, the `pages` down the left, and its children on a card.
// A page is { page, name, title, emoji }, where `name` is its button's.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Item {
    id: frame

    default property alias content: body.data
    required property AccountScreen controller
    property alias title: bar.title
    property var pages: []
    property bool showsWallet: false
    property string idText: "ID: " + controller.playerId
    property alias pictureEnabled: picture.enabled

    signal pictureTapped

    anchors.fill: parent

    Scrim {}
    Backdrop {}
    TopBar {
        id: bar

        onLeaveRequested: frame.controller.leave()

        WalletPill { visible: frame.showsWallet; text: frame.controller.wallet }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: Theme.gap

            Label {
                width: Math.min(implicitWidth, 280)
                text: frame.controller.playerName
                weight: Font.Bold
            }
            Label {
                anchors.right: parent.right
                text: frame.idText
                size: Theme.fontSmall
                color: Theme.muted
            }
        }
        TapArea {
            id: picture

            objectName: "account.picture"
            enabled: false
            onClicked: frame.pictureTapped()

            Avatar { width: parent.width; image: frame.controller.picture }
        }
    }
    Column {
        id: rail

        x: Theme.margin
        y: card.y
        width: 232
        spacing: 10

        Repeater {
            model: frame.pages

            TapArea {
                id: tab

                required property var modelData

                objectName: modelData.name
                width: rail.width
                height: 58
                checked: frame.controller.page === modelData.page
                onClicked: frame.controller.showPage(modelData.page)

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    border.color: tab.checked ? Theme.goldLight : Theme.line
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(tab.checked ? Theme.gold : Theme.panel, 1.2) }
                        GradientStop { position: 1; color: Qt.darker(tab.checked ? Theme.gold : Theme.panel, 1.18) }
                    }
                }
                Emoji { x: 14; anchors.verticalCenter: parent.verticalCenter; text: tab.modelData.emoji }
                Label {
                    anchors { fill: parent; leftMargin: 58; rightMargin: 8 }
                    text: tab.modelData.title
                    weight: Font.Bold
                    color: tab.checked ? Theme.ink : Theme.text
                }
            }
        }
    }
    Panel {
        id: card

        anchors {
            fill: parent
            margins: Theme.margin
            topMargin: bar.height + 8
            leftMargin: frame.pages.length > 0 ? rail.x + rail.width + 16 : Theme.margin
        }

        Item {
            id: body

            anchors { fill: parent; margins: 24 }
        }
    }
}
