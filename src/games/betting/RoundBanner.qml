// Says whether to bet or to wait. It is slim because some games keep it up for the whole round.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Banner {
    required property Round controller

    width: 520
    height: 38
    shown: controller.bettingBanner || controller.waitingBanner
    text: controller.bettingBanner ? "Place your bets" : "Waiting for the next round"
    color: controller.bettingBanner ? Theme.good : Theme.raised
    size: 20
}
