// The four histories, of which the controller's page shows one or none.
import QtQuick
import Gamehall.Account

Item {
    id: histories

    required property Histories controller
    readonly property var pages: [
        { page: "withdrawals", name: "history.withdrawals", title: "Withdrawals", emoji: "🏧" },
        { page: "winnings", name: "history.winnings", title: "Winnings", emoji: "🏆" },
        { page: "dragon", name: "history.dragon", title: "Dragon Tiger", emoji: "🐉" },
        { page: "roulette", name: "history.roulette", title: "Roulette", emoji: "🎡" }
    ]

    component Bets: ListingTable {
        nothingText: "No bets yet"
        headings: [{ title: "ID" }, { title: "Date", weight: 2 }, { title: "Game" }, { title: "Won or lost", toned: true }]
    }

    anchors.fill: parent

    ListingTable {
        chosen: histories.controller.page === "withdrawals"
        listing: histories.controller.withdrawals
        nothingText: "No withdrawals yet"
        headings: [{ title: "ID" }, { title: "Date", weight: 2 }, { title: "Coins" }, { title: "Status", toned: true }]
    }
    ListingTable {
        chosen: histories.controller.page === "winnings"
        listing: histories.controller.winnings
        nothingText: "No winnings yet"
        headings: [{ title: "No.", weight: 0.6 }, { title: "Date", weight: 2 }, { title: "Type", weight: 1.5 }, { title: "Coins" }]
    }
    Bets { chosen: histories.controller.page === "dragon"; listing: histories.controller.dragon }
    Bets { chosen: histories.controller.page === "roulette"; listing: histories.controller.roulette }
}
