// Says that something is on its way. It turns only while it is visible.
import QtQuick
import Gamehall.Ui

Item {
    id: spinner

    property color color: Theme.gold

    implicitWidth: 48
    implicitHeight: 48

    Arc {
        anchors.fill: parent
        thickness: spinner.width / 10
        color: Theme.alpha(spinner.color, 0.18)
    }
    Arc {
        anchors.fill: parent
        thickness: spinner.width / 10
        color: spinner.color
        sweep: 0.3

        NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible }
    }
}
