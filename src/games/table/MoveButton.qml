// A large button for a move, with the amount that it stakes under its name.
import QtQuick
import Gamehall.Ui

Button {
    id: button

    property string label
    property string amount

    implicitWidth: 168
    implicitHeight: 68

    Column {
        anchors { left: parent.left; right: parent.right; margins: 6; verticalCenter: parent.verticalCenter; verticalCenterOffset: -1 }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: button.label
            size: button.amount ? Theme.fontSmall : Theme.fontLarge - 2
            weight: Font.Bold
            color: button.textColor
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: button.amount
            size: Theme.fontLarge
            weight: Font.ExtraBold
            color: button.textColor
        }
    }
}
