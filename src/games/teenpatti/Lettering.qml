// The game's name, lettered faintly across the felt while nothing else is shown there.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

Label {
    required property PotTableScene scene

    anchors.horizontalCenter: parent.horizontalCenter
    y: scene.middle.y - height / 2
    visible: !scene.table.counting && !scene.table.waiting
    text: "TEEN PATTI"
    size: Theme.fontHuge + 8
    weight: Font.Black
    font.letterSpacing: 10
    color: Theme.alpha(Theme.goldLight, 0.16)
}
