// One of the login page's forms: a heading, the children, the red message and the button that sends it.
import QtQuick
import Gamehall.Ui

Column {
    id: form

    default property alias fields: fields.data
    property alias title: title.text
    property alias hint: hint.text
    property alias message: message.text
    property alias submitText: submit.text
    property alias otherText: other.text
    // The buttons are NAME.submit and NAME.OTHERNAME.
    required property string name
    property string otherName: "back"

    signal submitted
    signal otherChosen

    Keys.onReturnPressed: submitted()
    Keys.onEnterPressed: submitted()

    Label { id: title; width: parent.width; size: Theme.fontTitle + 2; weight: Font.ExtraBold; color: Theme.goldLight }
    Label { id: hint; width: parent.width; topPadding: 4; bottomPadding: 20; size: Theme.fontSmall + 1; color: Theme.muted; wrapMode: Text.Wrap }
    Column { id: fields; width: parent.width; spacing: 10 }
    Label {
        id: message

        width: parent.width
        height: 44
        horizontalAlignment: Text.AlignHCenter
        size: Theme.fontSmall
        weight: Font.DemiBold
        color: Theme.badText
        wrapMode: Text.Wrap
    }
    Button {
        id: submit

        objectName: form.name + ".submit"
        width: parent.width
        height: 60
        kind: "gold"
        size: Theme.fontLarge - 2
        onClicked: form.submitted()
    }
    LinkButton {
        id: other

        objectName: form.name + "." + form.otherName
        width: parent.width
        onClicked: form.otherChosen()
    }
}
