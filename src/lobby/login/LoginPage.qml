// Login, sign-up with its one-time password, and the forgotten password.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: page

    required property HomePageAPIManager lobby
    readonly property LoginForms forms: lobby.forms

    component Input: Field { width: parent.width }
    component MobileInput: Input { label: "Mobile number"; placeholder: "10 digits"; digits: true }

    Connections {
        target: page.forms

        function onRegistered() {
            for (const field of [newName, newMobile, newPassword, referral, otp])
                field.clear()
        }
    }

    Logo { x: 90; y: 110 }
    Row {
        anchors { horizontalCenter: parent.left; horizontalCenterOffset: 350; bottom: parent.bottom; bottomMargin: 24 }

        LinkButton { objectName: "link.terms"; text: "Terms and Conditions"; color: Theme.muted; size: Theme.fontSmall; onClicked: page.lobby.openTerms() }
        LinkButton { objectName: "link.privacy"; text: "Privacy Policy"; color: Theme.muted; size: Theme.fontSmall; onClicked: page.lobby.refuseLink() }
        LinkButton { objectName: "link.contact"; text: "Contact us"; color: Theme.muted; size: Theme.fontSmall; onClicked: page.lobby.refuseLink() }
    }
    Panel {
        x: 720
        anchors.verticalCenter: parent.verticalCenter
        width: 480
        height: stack.height + 44
        trimmed: true

        Column {
            id: stack

            x: 36
            y: 32
            width: parent.width - 2 * x

            Form {
                name: "login"
                width: parent.width
                visible: page.forms.page === LoginForms.Login
                title: "Welcome back"
                hint: "Log in with your mobile number."
                message: page.forms.loginMessage
                submitText: "Login"
                otherName: "signup"
                otherText: "New here? Create an account"
                onSubmitted: page.forms.logIn(mobile.text, password.text)
                onOtherChosen: {
                    mobile.clear()
                    password.clear()
                    page.forms.show(LoginForms.SignUp)
                }

                MobileInput { id: mobile; objectName: "login.mobile" }
                Input {
                    id: password

                    objectName: "login.password"
                    label: "Password"
                    password: true
                    rightPadding: forgot.width
                    KeyNavigation.tab: mobile

                    LinkButton {
                        id: forgot

                        objectName: "login.forgot"
                        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        text: "Forgot?"
                        onClicked: page.forms.show(LoginForms.Forgot)
                    }
                }
            }
            Form {
                name: "signup"
                width: parent.width
                visible: page.forms.page === LoginForms.SignUp
                title: "Create an account"
                hint: "We will send a one-time password to your phone."
                message: page.forms.signUpMessage
                submitText: "Sign up"
                otherText: "Already have an account? Login"
                onSubmitted: page.forms.signUp(newName.text, newMobile.text, newPassword.text, referral.text)
                onOtherChosen: {
                    for (const field of [newName, newMobile, newPassword, referral])
                        field.clear()
                    page.forms.show(LoginForms.Login)
                }

                Input { id: newName; objectName: "signup.name"; label: "Name" }
                MobileInput { id: newMobile; objectName: "signup.mobile" }
                Input { id: newPassword; objectName: "signup.password"; label: "Password"; placeholder: "At least 5 characters"; password: true }
                Input { id: referral; objectName: "signup.referral"; label: "Referral code"; placeholder: "Optional"; KeyNavigation.tab: newName }
            }
            Form {
                name: "otp"
                width: parent.width
                visible: page.forms.page === LoginForms.Otp
                title: "Check your phone"
                hint: "Enter the one-time password sent to " + page.forms.otpMobile + "."
                message: page.forms.otpMessage
                submitText: "Verify"
                otherText: "Change my details"
                onSubmitted: page.forms.verify(otp.text)
                onOtherChosen: page.forms.show(LoginForms.SignUp)

                Input { id: otp; objectName: "otp.code"; label: "OTP"; placeholder: "4 digits"; digits: true; font.letterSpacing: 8 }
            }
            Form {
                name: "forgot"
                width: parent.width
                visible: page.forms.page === LoginForms.Forgot
                title: "Forgot password"
                hint: "Enter the mobile number of your account."
                submitText: "Submit"
                otherText: "Back to login"
                onSubmitted: page.forms.forgotPassword(forgotMobile.text)
                onOtherChosen: page.forms.show(LoginForms.Login)

                MobileInput { id: forgotMobile; objectName: "forgot.mobile" }
            }
        }
    }
}
