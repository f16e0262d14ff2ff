// Asks a yes-or-no question. Bind `shown` and act in `onAccepted` and `onRejected`. An empty `noText` leaves one button.
import QtQuick
import Gamehall.Ui

Dialog {
    id: dialog

    property alias text: question.text
    property alias yesText: yes.text
    property alias noText: no.text
    property alias yesKind: yes.kind
    property string yesName: "confirm.yes"
    property string noName: "confirm.no"

    signal accepted
    signal rejected

    panelWidth: 540
    panelHeight: headerHeight + Math.max(question.implicitHeight, 56) + Theme.touch + 3 * padding
    closable: false
    onCloseRequested: rejected()

    Label {
        id: question

        width: parent.width
        height: Math.max(implicitHeight, 56)
        size: Theme.fontLarge - 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 12
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        Button {
            id: no

            objectName: dialog.noName
            width: 200
            visible: text !== ""
            text: "No"
            onClicked: dialog.rejected()
        }
        Button {
            id: yes

            objectName: dialog.yesName
            width: 200
            kind: "gold"
            text: "Yes"
            onClicked: dialog.accepted()
        }
    }
}
