// A simulated player's win, with a way into that game.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Panel {
    id: notice

    required property WinnerNotices notices

    width: 490
    height: 68
    radius: 34
    tint: Qt.darker(Theme.violet, 2.2)
    border.color: Theme.alpha(Theme.gold, 0.5)
    shadowed: false
    visible: notices.shown

    NumberAnimation on scale { from: 0.8; to: 1; duration: Theme.slow; easing.type: Easing.OutBack; running: notice.visible }

    Avatar { x: 8; y: 8; width: 52; image: notice.notices.avatar }
    Column {
        anchors { left: parent.left; leftMargin: 70; right: play.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 2

        Row {
            spacing: 6

            Label { width: Math.min(implicitWidth, 160); text: notice.notices.name; maximumLineCount: 1; weight: Font.Bold }
            Label { text: "won"; color: Theme.muted }
            Label { width: Math.min(implicitWidth, 90); text: notice.notices.amount; weight: Font.ExtraBold; color: Theme.goldLight }
        }
        Row {
            spacing: 10

            Label { text: notice.notices.game; size: Theme.fontTiny; weight: Font.Bold; color: Theme.gold }
            Caption {}
        }
    }
    Button {
        id: play

        objectName: "notice.play"
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        radius: 27
        kind: "gold"
        text: "Play"
        onClicked: notice.notices.play()
    }
}
