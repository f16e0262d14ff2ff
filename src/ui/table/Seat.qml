// A place at a table: picture, name and amount, a ring while it is the player's turn, and a `status` tag above.
import QtQuick
import Gamehall.Ui

Item {
    id: seat

    property string name
    property string amount
    property color amountColor: Theme.gold
    property alias address: avatar.address
    property alias image: avatar.image
    property alias fallback: avatar.fallback
    property real avatarSize: 68
    // What is left of the player's turn, 1 to 0. At 0 there is no ring.
    property real progress: 0
    property color progressColor: progress < 0.25 ? Theme.badText : Theme.goodText
    property string status
    property color statusColor: Theme.blue
    property bool highlighted: false
    property bool dimmed: false
    property bool empty: false
    property string emptyText: "Empty"

    implicitWidth: 116
    implicitHeight: avatarSize + plate.height - 8

    Glow {
        anchors { fill: avatar; margins: -seat.avatarSize * 0.55 }
        visible: seat.highlighted && !seat.empty
        color: Theme.gold
    }
    Rectangle {
        anchors.fill: avatar
        visible: seat.empty
        radius: width / 2
        color: Theme.glass
        border { color: Theme.line; width: 2 }

        Label { anchors.centerIn: parent; text: seat.emptyText; size: Theme.fontTiny; color: Theme.muted }
    }
    Avatar {
        id: avatar

        anchors.horizontalCenter: parent.horizontalCenter
        width: seat.avatarSize
        visible: !seat.empty
        ringColor: seat.dimmed ? Theme.line : Theme.gold

        Rectangle { anchors.fill: parent; visible: seat.dimmed; radius: width / 2; color: Theme.alpha(Theme.well, 0.6) }
        TimerRing {
            anchors { fill: parent; margins: -5 }
            visible: seat.progress > 0
            thickness: 6
            progress: seat.progress
            color: seat.progressColor
        }
    }
    Panel {
        id: plate

        y: seat.avatarSize - 8
        width: parent.width
        height: lines.height + 10
        visible: !seat.empty
        radius: 11
        tint: Theme.well
        shadowed: false
        border.color: seat.highlighted || seat.progress > 0 ? Theme.gold : Theme.line

        Column {
            id: lines

            x: 6
            y: 5
            width: parent.width - 12
            opacity: seat.dimmed ? 0.55 : 1

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: seat.name
                maximumLineCount: 1
                size: Theme.fontSmall - 1
                weight: Font.DemiBold
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: text !== ""
                text: seat.amount
                size: Theme.fontSmall
                weight: Font.Bold
                color: seat.amountColor
            }
        }
    }
    Pill {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
        visible: seat.status !== "" && !seat.empty
        text: seat.status
        size: Theme.fontTiny
        color: seat.statusColor
    }
}
