// Covers the table while its link is down, and offers the way out.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

Dialog {
    id: panel

    required property TableLink link

    shown: link.disconnected
    title: "Disconnected"
    closable: false
    panelWidth: 480
    panelHeight: 310

    Column {
        width: parent.width
        spacing: Theme.margin

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Reconnecting to your table…"
            size: Theme.fontLarge - 2
        }
        Button {
            objectName: "reconnect.leave"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Back to the lobby"
            onClicked: panel.link.leave()
        }
    }
}
