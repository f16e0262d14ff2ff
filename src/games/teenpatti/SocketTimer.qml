// The server's count of the turn, in small print at the table's edge.
import QtQuick
import Gamehall.Ui
import Gamehall.TeenPatti

Label {
    required property TPSocketManager controller

    x: Theme.margin
    y: 690
    text: controller.socketTimerText
    size: Theme.fontTiny
    color: Theme.muted
}
