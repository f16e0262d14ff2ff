// The switch that silences the whole app, and the server's info texts.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

HomeDialog {
    id: panel

    required property SetHomePageDetails home

    title: "Settings"
    panelWidth: 860
    panelHeight: 580

    Avatar { address: panel.home.picture }
    Column {
        x: 78
        y: 8
        width: 440

        Label { width: parent.width; text: panel.home.userName; maximumLineCount: 1; size: Theme.fontLarge - 2; weight: Font.Bold }
        Label { width: parent.width; text: panel.home.userId; size: Theme.fontSmall; color: Theme.gold }
    }
    Toggle {
        objectName: "settings.audio"
        anchors.right: parent.right
        text: "All audio"
        checked: panel.home.settings.audible
        onToggled: panel.home.settings.enableAudio(checked)
    }
    Tabs {
        id: tabs

        y: 84
        width: parent.width
        titles: ["Help", "Contact", "Terms", "Privacy"]
        names: ["settings.help", "settings.contact", "settings.terms", "settings.privacy"]
        onPicked: index => {
            current = index
            page.contentY = 0
        }
    }
    Flickable {
        id: page

        anchors { fill: parent; topMargin: 160; leftMargin: 8; rightMargin: 8 }
        contentHeight: info.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Label { id: info; width: parent.width; text: panel.home.infoTexts[tabs.current] ?? ""; weight: Font.Normal; wrapMode: Text.Wrap; lineHeight: 1.25 }
    }
    ScrollMark { view: page }
    EmptyState { anchors.centerIn: page; visible: info.text === "" }
}
