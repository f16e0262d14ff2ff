import QtQuick
import Gamehall.Account

Item {
    id: view

    required property MainPanelAPI controller

    anchors.fill: parent

    AccountPage {
        controller: view.controller
        title: "Profile"
        idText: "ID :" + view.controller.playerId
        showsWallet: true
        pages: [
            { page: "details", name: "profile.details", title: "My details", emoji: "👤" },
            ...forms.pages,
            { page: "picture", name: "profile.picture", title: "Picture", emoji: "🖼️" },
            ...histories.pages
        ]
        pictureEnabled: true
        onPictureTapped: view.controller.onProfileSet()

        FormPage {
            visible: view.controller.page === "details"
            form: view.controller.details
            name: "details"
            title: "My details"
            hint: "Everything but the mobile number is needed."
            inputs: [
                { key: "name", label: "Name" },
                { key: "bank_detail", label: "Bank account number" },
                { key: "adhar_card", label: "Aadhaar number" },
                { key: "upi", label: "UPI ID" },
                { key: "mobile", label: "Mobile number" }
            ]

            Portrait { image: view.controller.picture; onChangeRequested: view.controller.onProfileSet() }
        }
        DocumentForms { id: forms; controller: view.controller; name: "profile" }
        PicturePage { visible: view.controller.page === "picture"; controller: view.controller }
        HistoryPages { id: histories; controller: view.controller }
    }
    AvatarDialog { grid: view.controller.avatars }
}
