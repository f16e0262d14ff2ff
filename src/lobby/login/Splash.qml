// Shown once, while the app starts.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

Item {
    id: page

    required property LoadingHome splash

    Logo { anchors.horizontalCenter: parent.horizontalCenter; y: 100 }
    ProgressBar { anchors.horizontalCenter: parent.horizontalCenter; y: 590; width: 460; value: page.splash.progress }
    Pill { x: Theme.margin; y: Theme.margin; visible: page.splash.demo; text: "demo"; color: Theme.bad }
    Button {
        objectName: "splash.quit"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        glyph: "close"
        onClicked: page.splash.close()
    }
}
