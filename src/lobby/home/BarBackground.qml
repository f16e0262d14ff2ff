// The dark band behind the home page's top and bottom bars. It runs on to the edges of any screen.
import QtQuick
import Gamehall.Ui

Item {
    id: band

    property bool atTop: true

    anchors.fill: parent

    Rectangle {
        x: -Theme.overhang
        y: band.atTop ? -Theme.overhang : 0
        width: band.width + 2 * Theme.overhang
        height: band.height + Theme.overhang
        color: Theme.glass
        border.color: Theme.alpha(Theme.line, 0.6)
    }
    Hairline { y: band.atTop ? band.height - 2 : 0; width: band.width; height: 2 }
}
