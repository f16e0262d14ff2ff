import QtQuick
import Gamehall.Account
import Gamehall.Ui

Page {
    id: page

    required property AddCashManager deposit
    property alias amount: amount.text

    component Step: Label { width: parent.width; wrapMode: Text.Wrap }

    title: "Deposit by QR code"
    hint: "The amount reaches your wallet once the payment has been checked."

    Rectangle {
        id: frame

        width: 420
        height: width
        radius: Theme.radiusLarge
        color: code.ready ? "white" : Theme.well
        border { color: code.ready ? Theme.gold : Theme.line; width: code.ready ? 4 : 1 }

        Picture { id: code; anchors { fill: parent; margins: 32 } crop: false; image: page.deposit.qrCodeImage }
        Spinner { anchors.centerIn: parent; visible: !code.ready && page.deposit.loading }
        EmptyState {
            anchors.centerIn: parent
            visible: !code.ready && !page.deposit.loading
            emoji: "📡"
            text: "The QR code could not be loaded"
        }
    }
    Column {
        anchors { left: frame.right; leftMargin: 36; right: parent.right }
        spacing: 16

        Step { text: "1.  Scan the code with any UPI app and pay." }
        Step { text: "2.  Find the payment's UTR on its receipt." }
        Step { text: "3.  Enter it here with the amount you paid."; bottomPadding: 14 }
        Field { id: utr; objectName: "deposit.utr"; width: parent.width; label: "UTR (transaction reference)" }
        Field {
            id: amount

            objectName: "deposit.amount"
            width: parent.width
            label: "Amount"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
        Button {
            objectName: "deposit.submit"
            width: parent.width
            height: 64
            kind: "gold"
            text: page.deposit.sending ? "Sending…" : "I have paid"
            enabled: !page.deposit.sending
            onClicked: page.deposit.addCash(utr.text, amount.text)
        }
    }
}
