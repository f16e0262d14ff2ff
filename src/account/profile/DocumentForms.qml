// The bank, KYC and password pages, which look the same in both panels. `controller` has those three forms.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Item {
    id: forms

    required property AccountScreen controller
    required property string name
    readonly property var pages: [
        { page: "bank", name: name + ".bank", title: "Bank details", emoji: "🏦" },
        { page: "kyc", name: name + ".kyc", title: "KYC", emoji: "🪪" },
        { page: "password", name: name + ".password", title: "Password", emoji: "🔒" }
    ]

    anchors.fill: parent

    FormPage {
        visible: forms.controller.page === "bank"
        form: forms.controller.bank
        name: "bank"
        title: "Bank details"
        hint: "The account that your withdrawals are paid into."
        inputs: [
            { key: "bank_name", label: "Bank name" },
            { key: "acc_holder_name", label: "Account holder" },
            { key: "acc_no", label: "Account number" },
            { key: "ifsc_code", label: "IFSC code" }
        ]
        documents: [{ key: "passbook_img", label: "Passbook" }]
    }
    FormPage {
        visible: forms.controller.page === "kyc"
        form: forms.controller.kyc
        name: "kyc"
        title: "Identity documents"
        hint: "Both numbers, and a clear picture of each card."
        submitText: "Send"
        inputs: [{ key: "aadhar_no", label: "Aadhaar number" }, { key: "pan_no", label: "PAN number" }]
        documents: [{ key: "aadhar_img", label: "Aadhaar card" }, { key: "pan_img", label: "PAN card" }]
    }
    FormPage {
        visible: forms.controller.page === "password"
        form: forms.controller.password
        name: "password"
        title: "Change password"
        hint: "Your password is never kept on this device."
        submitText: "Change password"
        inputs: [
            { key: "old_password", label: "Old password", password: true },
            { key: "new_password", label: "New password", password: true }
        ]

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; text: "🔐"; size: 140 }
    }
}
