// A line of input with its `label` inside the box. `digits` takes numbers only; `password` hides what is typed.
import QtQuick
import QtQuick.Templates as T
import Gamehall.Ui

T.TextField {
    id: field

    property string label
    property string placeholder
    property bool password: false
    property bool digits: false

    implicitWidth: 320
    implicitHeight: label ? 64 : Theme.touch
    leftPadding: 18
    rightPadding: 18
    topPadding: label ? 20 : 0
    verticalAlignment: TextInput.AlignVCenter
    color: enabled && !readOnly ? Theme.text : Theme.muted
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    font { family: Theme.fontFamily; pixelSize: Theme.fontBody + 1; weight: Font.Medium }
    echoMode: password ? TextInput.Password : TextInput.Normal
    inputMethodHints: password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    : digits ? Qt.ImhDigitsOnly : Qt.ImhNone
    validator: RegularExpressionValidator { regularExpression: field.digits ? /[0-9]*/ : /.*/ }
    activeFocusOnTab: true
    selectByMouse: true

    background: Rectangle {
        radius: Theme.radius
        color: Theme.well
        border { color: field.activeFocus ? Theme.gold : Theme.line; width: field.activeFocus ? 2 : 1 }
    }

    Label {
        x: field.leftPadding
        y: 9
        width: field.width - field.leftPadding - field.rightPadding
        text: field.label
        size: Theme.fontTiny
        weight: Font.DemiBold
        color: field.activeFocus ? Theme.gold : Theme.muted
    }
    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding; topMargin: field.topPadding }
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholder
        horizontalAlignment: field.horizontalAlignment
        color: Theme.alpha(Theme.muted, 0.55)
    }
}
