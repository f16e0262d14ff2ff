// The lobby: the splash, then the login panel or the home page.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: scene

    required property HomePageAPIManager controller
    readonly property bool atHome: controller.loggedIn && !controller.splash.shown
    // On a screen wider than the canvas, the home page spreads out and shows more tiles.
    readonly property real spare: atHome && Window.height > 0
        ? Math.max(0, Math.min(240, (height * Window.width / Window.height - width) / 2)) : 0

    anchors.fill: parent

    Backdrop {}
    Loader {
        anchors { fill: parent; leftMargin: -scene.spare; rightMargin: -scene.spare }
        sourceComponent: scene.atHome ? home : scene.controller.splash.shown ? splash : login
    }
    Component { id: splash; Splash { splash: scene.controller.splash } }
    Component { id: login; LoginPage { lobby: scene.controller } }
    Component { id: home; HomePage { lobby: scene.controller } }
}
