// Picks a number between `from` and `to`, lying or standing. Act in `onMoved`.
import QtQuick
import QtQuick.Templates as T
import Gamehall.Ui

T.Slider {
    id: slider

    implicitWidth: horizontal ? 280 : Theme.touch
    implicitHeight: horizontal ? Theme.touch : 280
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.5

    background: Item {
        ProgressBar {
            anchors.centerIn: parent
            width: (slider.horizontal ? slider.width : slider.height) - 20
            rotation: slider.horizontal ? 0 : -90
            value: slider.position
        }
    }
    handle: Rectangle {
        x: (slider.width - width) * (slider.horizontal ? slider.visualPosition : 0.5)
        y: (slider.height - height) * (slider.horizontal ? 0.5 : slider.visualPosition)
        implicitWidth: 36
        implicitHeight: 36
        radius: 18
        scale: slider.pressed ? 1.15 : 1
        border { color: Theme.goldLight; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.goldDark }
        }
    }
}
