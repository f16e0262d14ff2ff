// Opens a table at a chosen boot; beside that, where the game has them, joins a friend's by its code.
import QtQuick
import Gamehall.Ui
import Gamehall.TableLists

Dialog {
    id: view

    required property OwnTablePanel controller

    component Side: Panel {
        property alias heading: heading.text
        property alias note: note.text

        height: parent.height
        tint: Theme.well
        shadowed: false

        Label {
            id: heading

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            size: Theme.fontLarge
            weight: Font.Bold
        }
        Label {
            id: note

            anchors { left: parent.left; right: parent.right; top: heading.bottom; margins: 4 }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
        }
    }
    component Action: Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 260
        height: 64
        size: Theme.fontLarge - 2
    }

    title: controller.title
    panelWidth: controller.takesCode ? 1060 : 668
    panelHeight: 540
    onCloseRequested: controller.leave()

    Side {
        id: creating

        width: 620
        heading: "Choose your boot"
        note: view.controller.chipsText

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
            text: view.controller.valueText
            size: 36
            weight: Font.ExtraBold
            color: Theme.goldLight
        }
        Button {
            objectName: "private.less"
            anchors { right: slider.left; rightMargin: Theme.gap; verticalCenter: slider.verticalCenter }
            glyph: "minus"
            autoRepeat: true
            enabled: view.controller.boot > 1
            onClicked: view.controller.setBoot(view.controller.boot - 1)
        }
        Slider {
            id: slider

            objectName: "private.boot"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 166 }
            width: 430
            enabled: to > from
            from: 1
            to: Math.max(1, view.controller.highestBoot)
            stepSize: 1
            value: view.controller.boot
            onMoved: view.controller.setBoot(Math.round(value))

            Label { x: 12; y: parent.height - 4; text: view.controller.minValue; size: Theme.fontSmall; color: Theme.muted }
            Label {
                x: parent.width - width - 12
                y: parent.height - 4
                text: view.controller.maxValue
                size: Theme.fontSmall
                color: Theme.muted
            }
        }
        Button {
            objectName: "private.more"
            anchors { left: slider.right; leftMargin: Theme.gap; verticalCenter: slider.verticalCenter }
            glyph: "plus"
            autoRepeat: true
            enabled: view.controller.boot < view.controller.highestBoot
            onClicked: view.controller.setBoot(view.controller.boot + 1)
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: slider.bottom; topMargin: 40 }
            spacing: Theme.gap

            Repeater {
                model: view.controller.limits

                Pill {
                    required property string modelData

                    text: modelData
                    size: Theme.fontBody
                    color: Theme.raised
                }
            }
        }
        Action {
            objectName: "private.create"
            kind: "gold"
            text: "Create table"
            onClicked: view.controller.createTable()
        }
    }
    Side {
        x: creating.width + Theme.margin
        width: parent.width - x
        visible: view.controller.takesCode
        heading: "Join a friend"
        note: "Enter the code they sent you"

        Emoji { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 } text: "💌"; size: 80 }
        Field {
            id: code

            objectName: "private.code"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
            width: 260
            label: "Table code"
        }
        Action {
            objectName: "private.join"
            kind: "good"
            text: "Join table"
            onClicked: view.controller.joinTable(code.text)
        }
    }
}
