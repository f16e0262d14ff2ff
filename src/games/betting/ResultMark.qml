// One past result. `mark` has a `color` and a `text` or an `emoji`; without one the place is blank.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: result

    property var mark
    readonly property color tint: mark?.color ?? Theme.well

    implicitWidth: 34
    implicitHeight: 34
    radius: height / 2
    border.color: Qt.lighter(tint, 1.5)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(result.tint, 1.2) }
        GradientStop { position: 1; color: Qt.darker(result.tint, 1.3) }
    }

    Label {
        anchors { fill: parent; margins: 3 }
        horizontalAlignment: Text.AlignHCenter
        text: result.mark?.text ?? ""
        size: result.height * (text.length > 2 ? 0.38 : 0.47)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        weight: Font.ExtraBold
        color: result.tint.hslLightness > 0.6 ? Theme.ink : Theme.text
    }
    Emoji { anchors.centerIn: parent; visible: text !== ""; text: result.mark?.emoji ?? ""; size: result.height * 0.72 }
}
