// Asks who plays each colour.
import QtQuick
import Gamehall.Ui
import Gamehall.Ludo

Dialog {
    id: panel

    signal confirmed(var names)

    title: "Who is playing?"
    closeName: "names.leave"
    panelWidth: 580
    panelHeight: 520

    Column {
        width: parent.width
        spacing: 16

        Repeater {
            id: rows
            model: ["Blue", "Red", "Green", "Yellow"]

            Row {
                id: row

                required property int index
                required property string modelData
                readonly property alias name: field.displayText

                spacing: Theme.margin

                Pawn { y: 2; width: 48; height: 60; color: Theme.ludo[row.index] }
                Field {
                    id: field
                    objectName: "name." + (row.index + 1)
                    width: row.parent.width - x
                    label: "Player " + (row.index + 1) + " · " + row.modelData
                    placeholder: "Name"
                }
            }
        }
    }
    Button {
        objectName: "names.confirm"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        kind: "gold"
        text: "Play"
        size: Theme.fontLarge
        onClicked: {
            Qt.inputMethod.commit()
            panel.confirmed([0, 1, 2, 3].map(row => rows.itemAt(row).name))
        }
    }
}
