// A player's panel: picture, name and credits, in a rim that runs down with `timeLeft`.
import QtQuick
import Gamehall.Ui

Seat {
    property string nickname: "NickName"
    property string credits: " -"
    property bool ready: false
    property bool goldRim: false
    property real timeLeft: 0

    name: nickname
    amount: "$" + credits
    status: ready ? "Ready" : ""
    highlighted: goldRim
    progress: timeLeft
}
