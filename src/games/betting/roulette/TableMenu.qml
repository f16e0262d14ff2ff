// The table's menu: its sound, the server's past numbers, and the player's panel with the ways out.
import QtQuick
import Gamehall.Roulette
import Gamehall.Ui

Dialog {
    id: menu

    required property RouletteManager controller
    readonly property AudioManager sounds: controller.table.sounds

    component Page: Item {
        anchors { fill: parent; topMargin: Theme.touch + Theme.margin }
    }

    title: "Table menu"
    panelHeight: 400

    Tabs {
        id: tabs

        width: parent.width
        titles: ["Sound", "History", "Table"]
        names: ["menu.sound", "history", "menu.table"]
        onPicked: index => current = index
    }
    Page {
        visible: tabs.current === 0

        Column {
            width: parent.width
            spacing: 8

            Toggle {
                objectName: "mute"
                width: parent.width
                text: "Mute the table's sounds"
                checked: menu.sounds.muted
                onToggled: menu.sounds.muted = checked
            }
            Toggle { id: music; objectName: "music"; width: parent.width; text: "Adjust the music" }
            Slider {
                objectName: "volume"
                width: parent.width
                visible: music.checked
                value: menu.sounds.musicVolume
                onMoved: menu.sounds.musicVolume = value
            }
        }
    }
    Page {
        visible: tabs.current === 1

        Grid {
            anchors.centerIn: parent
            columns: 10
            spacing: 10

            Repeater {
                model: menu.controller.lastWinning

                NumberMark { width: 50; height: 50; result: menu.controller.table.result }
            }
        }
    }
    Page {
        visible: tabs.current === 2

        AvatarInfo {
            x: 70
            y: 24
            nickname: menu.controller.playerName
            credits: menu.controller.table.textBalance
            image: menu.controller.profile.sprite
            ready: menu.controller.table.canUndo
            goldRim: menu.controller.table.result.winText !== ""
            timeLeft: menu.controller.timeLeft

            Caption { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 } text: "Table tally, not your wallet" }
        }
        Column {
            anchors.right: parent.right
            y: 14
            spacing: Theme.gap

            Button { objectName: "exit"; width: 280; text: "Leave the table"; onClicked: menu.controller.exit() }
            Button { objectName: "quit"; width: 280; kind: "bad"; text: "Quit the app"; onClicked: menu.controller.quitGame() }
            FPSDisplay { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
