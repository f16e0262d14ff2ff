import QtQuick
import Gamehall.Account

AccountPage {
    id: view

    title: "Add cash"
    showsWallet: true
    pages: [
        { page: "chips", name: "shop.chips", title: "Buy chips", emoji: "🪙" },
        { page: "plans", name: "shop.plans", title: "Plans", emoji: "💎" },
        { page: "amounts", name: "shop.amounts", title: "Add money", emoji: "💰" },
        { page: "deposit", name: "shop.deposit", title: "QR deposit", emoji: "📲" },
        { page: "crypto", name: "shop.crypto", title: "Crypto", emoji: "🔗" },
        { page: "purchases", name: "shop.purchases", title: "Purchases", emoji: "🧾" }
    ]

    ChipsPage { visible: view.controller.page === "chips"; chips: view.controller.chips }
    PlansPage { visible: view.controller.page === "plans"; plans: view.controller.plans; chips: view.controller.chips }
    AmountsPage {
        visible: view.controller.page === "amounts"
        onPicked: amount => {
            depositPage.amount = amount
            view.controller.showPage("deposit")
        }
    }
    DepositPage { id: depositPage; visible: view.controller.page === "deposit"; deposit: view.controller.deposit }
    CryptoPage { visible: view.controller.page === "crypto"; crypto: view.controller.crypto }
    ListingTable {
        chosen: view.controller.page === "purchases"
        listing: view.controller.purchases
        nothingText: "No purchases yet"
        headings: [
            { title: "No.", weight: 0.5 },
            { title: "UTR", weight: 1.6 },
            { title: "Amount" },
            { title: "Date", weight: 1.8 },
            { title: "Status", toned: true }
        ]
    }
}
