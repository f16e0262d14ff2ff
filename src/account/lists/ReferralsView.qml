import QtQuick
import Gamehall.Account

AccountPage {
    id: view

    title: "Referral earnings"

    ListingTable {
        listing: view.controller.levels
        nothingText: "No referral earnings yet"
        headings: [{ title: "Level" }, { title: "Bonus" }, { title: "Name" }, { title: "Referrals" }]
    }
}
