// The seconds left to bet.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

TimerRing {
    required property Round controller

    text: controller.timerText || "–"
    progress: controller.timeLeft
}
