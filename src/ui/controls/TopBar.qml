// The top of a scene: the way back (named "leave"), a title, and its children in a row at the right.
import QtQuick
import Gamehall.Ui

Item {
    id: bar

    default property alias trailing: row.data
    property string title
    property string subtitle
    property alias backText: back.text
    property alias backEnabled: back.enabled

    signal leaveRequested

    width: parent.width
    implicitHeight: 80

    Button {
        id: back

        objectName: "leave"
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        glyph: "back"
        onClicked: bar.leaveRequested()
    }
    Column {
        anchors { left: back.right; right: row.left; margins: 16; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            text: bar.title
            size: Theme.fontTitle - 3
            weight: Font.ExtraBold
            color: Theme.goldLight
        }
        Label {
            width: parent.width
            visible: text !== ""
            text: bar.subtitle
            size: Theme.fontSmall
            color: Theme.muted
        }
    }
    Row {
        id: row

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap
    }
}
