// Shows a private table's code, and shares it on a tap.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

Button {
    required property InviteWithCode invitation

    objectName: "invite"
    kind: "gold"
    emoji: "💌"
    text: invitation.code ? "Invite · " + invitation.code : "Invite"
    onClicked: invitation.invite()
}
