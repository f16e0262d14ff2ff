// What a round lays over its scene: the table's own toast, the low-balance notice and the reconnect panel.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Item {
    id: notices

    required property Round controller

    anchors.fill: parent

    Banner {
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        shown: text !== ""
        text: notices.controller.notice
        width: Math.min(implicitWidth, parent.width)
        color: Theme.violet
        size: 28
    }
    Banner {
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        shown: notices.controller.lowBalance
        text: "Insufficient balance"
        size: 28
    }
    Dialog {
        shown: notices.controller.reconnecting
        title: "Connection lost"
        closable: false
        panelWidth: 480
        panelHeight: 290

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 16

            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Label { anchors.verticalCenter: parent.verticalCenter; text: "Reconnecting…"; size: Theme.fontLarge }
        }
        Button {
            objectName: "reconnect.leave"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: "Back to the lobby"
            onClicked: notices.controller.leave()
        }
    }
}
