// A row of choices. Bind `current` and act in `onPicked`. A tab is named by `names`, or else OBJECTNAME.INDEX.
import QtQuick
import Gamehall.Ui

Rectangle {
    id: tabs

    property var titles: []
    property var names: []
    property int current: 0

    signal picked(int index)

    implicitWidth: 160 * titles.length
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.line

    Row {
        Repeater {
            model: tabs.titles

            TapArea {
                id: tab

                required property int index
                required property string modelData

                objectName: tabs.names[index] ?? (tabs.objectName || "tab") + "." + index
                width: tabs.width / tabs.titles.length
                height: tabs.height
                checked: index === tabs.current
                onClicked: tabs.picked(index)

                Rectangle {
                    anchors { fill: parent; margins: 4 }
                    radius: tabs.radius - 3
                    visible: tab.checked
                    border.color: Theme.goldLight
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(Theme.gold, 1.2) }
                        GradientStop { position: 1; color: Qt.darker(Theme.gold, 1.18) }
                    }
                }
                Label {
                    anchors { fill: parent; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    text: tab.modelData
                    weight: Font.Bold
                    color: tab.checked ? Theme.ink : Theme.muted
                }
            }
        }
    }
}
