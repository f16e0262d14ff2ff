// Shows a private table's code, and shares it on a tap.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

Button {
    required property InviteWithCode invitation

    objectName: "invite"
    kind: "gold"
    emoji: "💌"
    // A table that was joined by its code has none on record.
    text: Number(invitation.code) !== 0 ? "Invite · " + invitation.code : "Invite"
    onClicked: invitation.invite()
}
