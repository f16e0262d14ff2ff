// Asks whether to compare hands. It leaves the table within reach, so that the player can look at their cards first.
import QtQuick
import Gamehall.Ui
import Gamehall.TeenPatti

Panel {
    id: prompt

    required property TeenPattiSocketManager controller

    width: 480
    height: 144
    visible: controller.sideShowAsked
    trimmed: true

    Label {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        horizontalAlignment: Text.AlignHCenter
        text: (prompt.controller.sideShowAsker || "A player") + " asks for a side show"
        elide: Text.ElideMiddle
        size: Theme.fontLarge
        weight: Font.Bold
        color: Theme.goldLight
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.margin

        Button { objectName: "sideshow.no"; width: 180; kind: "bad"; text: "Refuse"; onClicked: prompt.controller.answerSideShow(false) }
        Button { objectName: "sideshow.yes"; width: 180; kind: "good"; text: "Accept"; onClicked: prompt.controller.answerSideShow(true) }
    }
}
