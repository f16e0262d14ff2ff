import QtQuick
import Gamehall.Account

AccountPage {
    id: view

    title: "Statement"

    ListingTable {
        listing: view.controller.statement
        rowHeight: 58
        nothingText: "Nothing has moved in your wallet yet"
        headings: [
            { title: "No.", weight: 0.5 },
            { title: "Source", weight: 1.6, align: Text.AlignLeft },
            { title: "Reference" },
            { title: "Wallet", align: Text.AlignRight },
            { title: " Change", align: Text.AlignLeft, toned: true },
            { title: "Date" }
        ]
    }
}
