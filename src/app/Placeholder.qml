import QtQuick
import Gamehall.Ui

Item {
    required property QtObject controller

    anchors.fill: parent

    Backdrop {}
    Field { objectName: "field"; width: 400; anchors.centerIn: parent }
}
