// Shows, at the right of a sibling list, how much of it is in view.
import QtQuick
import Gamehall.Ui

Rectangle {
    required property Flickable view

    x: view.x + view.width + 4
    y: view.y + view.height * view.visibleArea.yPosition
    width: 4
    height: view.height * view.visibleArea.heightRatio
    radius: 2
    visible: view.visible && view.contentHeight > view.height + 1
    color: Theme.alpha(Theme.gold, 0.55)
}
