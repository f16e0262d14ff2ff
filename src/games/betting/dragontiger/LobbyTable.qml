// Dragon vs Tiger over the lobby.
import QtQuick
import Gamehall.Ui
import Gamehall.DragonTiger

DragonTiger {
    id: view

    feltColor: "#14573F"
    nightColor: Theme.nightTop
    glowColor: Theme.nightGlow
    botCoinColor: controller.seatedFromActiveGame ? "magenta" : Theme.gold

    Scrim { parent: view; z: -1 }
    Button {
        objectName: "cancelBet"
        parent: view
        x: 888
        y: 636
        width: 134
        size: Theme.fontSmall
        text: "Ask to cancel"
        onClicked: view.controller.cancelBet()
    }
    ConfirmDialog {
        parent: view
        shown: view.controller.askingToLeave
        title: "Leave the table?"
        text: "Bets that you have placed stay in the round."
        onAccepted: view.controller.answerLeave(true)
        onRejected: view.controller.answerLeave(false)
    }
}
