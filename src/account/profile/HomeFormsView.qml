import QtQuick
import Gamehall.Account
import Gamehall.Ui

Item {
    id: view

    required property HomeForms controller

    anchors.fill: parent

    AccountPage {
        controller: view.controller
        title: "Account"
        pages: [{ page: "details", name: "account.details", title: "My details", emoji: "👤" }, ...forms.pages]
        pictureEnabled: true
        onPictureTapped: view.controller.avatars.open()

        FormPage {
            visible: view.controller.page === "details"
            form: view.controller.details
            name: "details"
            title: "My details"
            hint: "Your name, Aadhaar number and UPI ID are needed."
            inputs: [
                { key: "name", label: "Name" },
                { key: "adhar_card", label: "Aadhaar number" },
                { key: "upi", label: "UPI ID" },
                { key: "email", label: "E-mail" },
                { key: "mobile", label: "Mobile number" }
            ]

            Portrait { image: view.controller.picture; onChangeRequested: view.controller.avatars.open() }
        }
        DocumentForms { id: forms; controller: view.controller; name: "account" }
    }
    AvatarDialog {
        grid: view.controller.avatars
        chosenOpacity: 0.5

        Picture { width: Theme.touch; height: width; radius: width / 2; visible: ready; image: view.controller.avatars.picture }
        Button {
            objectName: "picture.gallery"
            emoji: "🖼️"
            text: "From the gallery"
            onClicked: view.controller.gallery.openGallery()
        }
        Spinner { visible: view.controller.gallery.busy }
    }
    Notice {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
        z: 101
        width: 300
        text: view.controller.avatarNotice
    }
}
