// The smoothed frame time and rate, measured while it is visible.
import QtQuick
import Gamehall.Ui

Label {
    id: display

    property real deltaTime: 1 / 60

    text: `${(deltaTime * 1000).toFixed(1)} ms (${(1 / deltaTime).toFixed(0)} fps)`
    color: Theme.muted

    FrameAnimation {
        running: display.visible
        onTriggered: display.deltaTime += (frameTime - display.deltaTime) * 0.1
    }
}
