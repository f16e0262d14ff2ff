import QtQuick
import Gamehall.Account
import Gamehall.Ui

Item {
    id: view

    required property WithDrawalLogs controller

    anchors.fill: parent

    AccountPage {
        controller: view.controller
        title: "Withdraw"
        pages: [
            { page: "redeem", name: "withdraw.redeem", title: "Redeem", emoji: "🏧" },
            { page: "log", name: "withdraw.log", title: "My requests", emoji: "🧾" }
        ]

        RedeemPage { visible: view.controller.page === "redeem"; controller: view.controller }
        ListingTable {
            chosen: view.controller.page === "log"
            listing: view.controller.log
            nothingText: "No withdrawals yet"
            headings: [{ title: "ID" }, { title: "Coins" }, { title: "Status", toned: true }, { title: "Date", weight: 2 }]
        }
    }
    ConfirmDialog {
        shown: view.controller.messageShown
        title: "Withdraw"
        text: view.controller.message
        yesText: "OK"
        yesName: "withdraw.ok"
        noText: ""
        onAccepted: view.controller.onOk()
    }
}
