// The past results in a row. `marks` gives each code its ResultMark.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Rectangle {
    id: strip

    property var results: []
    property var marks: ({})
    property real markWidth: 34

    implicitWidth: row.width + 16
    implicitHeight: 48
    visible: results.length > 0 && Object.keys(marks).length > 0
    radius: height / 2
    color: Theme.glass
    border.color: Theme.line

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Repeater {
            model: strip.results.length

            ResultMark {
                required property int index

                width: strip.markWidth
                mark: strip.marks[strip.results[index]]
            }
        }
    }
}
