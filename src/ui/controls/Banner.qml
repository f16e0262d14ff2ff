// A ribbon across the table that announces something ("Place your bets") while `shown`.
import QtQuick
import Gamehall.Ui

Item {
    id: banner

    property alias text: label.text
    property alias size: label.size
    property string detail
    property color color: Theme.bad
    property bool shown: true

    implicitWidth: Math.max(620, label.implicitWidth + 280)
    implicitHeight: lines.height + 32
    visible: shown

    NumberAnimation on scale { from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack; running: banner.visible }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.alpha(Qt.darker(banner.color, 2), 0) }
            GradientStop { position: 0.2; color: Theme.alpha(Qt.darker(banner.color, 1.7), 0.94) }
            GradientStop { position: 0.5; color: banner.color }
            GradientStop { position: 0.8; color: Theme.alpha(Qt.darker(banner.color, 1.7), 0.94) }
            GradientStop { position: 1; color: Theme.alpha(Qt.darker(banner.color, 2), 0) }
        }
    }
    Hairline { width: parent.width; height: 3; color: Theme.goldLight }
    Hairline { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.goldLight }
    Column {
        id: lines

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        Label {
            id: label

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: 36
            weight: Font.ExtraBold
            style: Text.Raised
            styleColor: Theme.scrim
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: banner.detail
            size: Theme.fontLarge
            weight: Font.DemiBold
            color: Theme.goldLight
        }
    }
}
