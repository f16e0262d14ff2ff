// A form: its `inputs` ({ key, label, password }) beside its `documents` ({ key, label }) or its children, then
// its status and its button. Controls are named NAME.KEY and NAME.submit.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Page {
    id: page

    default property alias aside: aside.data
    required property Form form
    required property string name
    property var inputs: []
    property var documents: []
    property alias submitText: submit.text
    readonly property real cardHeight: 196

    content: [
        Column {
            id: fields

            width: 480
            // With several documents, each number stands beside its card.
            spacing: page.documents.length > 1 ? page.cardHeight + Theme.gap - 64 : Theme.gap

            Repeater {
                model: page.inputs

                Field {
                    required property var modelData

                    objectName: page.name + "." + modelData.key
                    width: fields.width
                    label: modelData.label
                    password: modelData.password ?? false
                    text: page.form.inputs[modelData.key]
                    onTextEdited: page.form.edit(modelData.key, text)
                }
            }
        },
        Item {
            id: aside

            anchors { fill: parent; leftMargin: fields.width + 24; bottomMargin: 126 }

            Column {
                spacing: Theme.gap

                Repeater {
                    model: page.documents

                    DocumentSlot {
                        required property var modelData

                        objectName: page.name + "." + modelData.key
                        width: aside.width
                        height: page.documents.length > 1 ? page.cardHeight : fields.height
                        document: page.form.document(modelData.key)
                        text: modelData.label
                    }
                }
            }
        },
        Button {
            id: submit

            objectName: page.name + ".submit"
            anchors.bottom: parent.bottom
            width: 260
            height: 60
            kind: "gold"
            text: "Save"
            onClicked: page.form.submit()
        },
        Spinner {
            anchors { left: status.left; verticalCenter: status.verticalCenter }
            visible: page.form.requests > 0 && !status.visible
        },
        Notice {
            id: status

            objectName: page.name + ".status"
            anchors { left: submit.right; leftMargin: 16; right: parent.right; bottom: parent.bottom }
            text: page.form.status
            shown: page.form.statusShown
            good: page.form.accepted
        }
    ]
}
