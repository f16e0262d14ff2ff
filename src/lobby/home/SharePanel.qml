// Invites friends with the player's referral code.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

HomeDialog {
    id: panel

    required property ShareApp share

    title: "Invite your friends"
    panelWidth: 700
    panelHeight: 440

    Glow { x: -20; y: -10; width: 240; height: 240; rays: 14; color: Theme.alpha(Theme.gold, 0.5) }
    Emoji { x: 40; y: 50; text: "📣"; size: 120 }
    Rectangle {
        x: 224
        y: 10
        width: parent.width - x
        height: 200
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.line

        Label {
            anchors { fill: parent; margins: Theme.margin }
            text: panel.share.invitation
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.25
        }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 16

        Button { objectName: "share.whatsapp"; width: 206; kind: "good"; emoji: "💬"; text: "WhatsApp"; onClicked: panel.share.shareLinkViaWhatsApp() }
        Button { objectName: "share.facebook"; width: 206; color: Theme.blue; emoji: "👍"; text: "Facebook"; onClicked: panel.share.shareLinkViaFacebook() }
        Button { objectName: "share.email"; width: 206; emoji: "✉️"; text: "E-mail"; onClicked: panel.share.shareLinkViaEmail() }
    }
}
