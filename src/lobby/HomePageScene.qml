// The lobby: the splash, then the login panel or the home page.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: scene

    required property HomePageAPIManager controller

    anchors.fill: parent

    Backdrop {}
    Loader {
        anchors.fill: parent
        sourceComponent: scene.controller.splash.shown ? splash : scene.controller.loggedIn ? home : login
    }
    Component { id: splash; Splash { splash: scene.controller.splash } }
    Component { id: login; LoginPage { lobby: scene.controller } }
    Component { id: home; HomePage { lobby: scene.controller } }
}
