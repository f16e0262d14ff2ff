// A button with no look of its own, for tiles and bet spots. It shrinks to `pressedScale` under the finger.
import QtQuick
import QtQuick.Templates as T
import Gamehall.Ui

T.AbstractButton {
    property real pressedScale: 0.96

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    scale: down ? pressedScale : 1
    onClicked: ViewServices.buttonTapped()

    Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
}
