// A bet spot, named "spot.CODE": title, room for chips and the amount label. Children are its artwork.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

TapArea {
    id: area

    default property alias artwork: artwork.data
    required property Item table
    required property string code
    readonly property Spot spot: table.controller.spot(code)
    property alias title: title.text
    property alias titleSize: title.size
    property string label: spot.label
    property color color: Theme.blue
    property color litColor: Theme.gold
    property real radius: 18
    property real headroom: 0 // kept free of chips under the title, for artwork that must stay in sight
    property bool labelled: true // without its label, the spot's chips show its stake

    objectName: "spot." + code
    pressedScale: 0.985
    onClicked: table.controller.placeBet(code)

    Shadow { anchors { fill: parent; margins: -5 } visible: area.spot.lit; radius: area.radius + 5; blur: 14; color: area.litColor }
    Rectangle {
        anchors.fill: parent
        radius: area.radius
        border.width: area.spot.lit ? 4 : 2
        border.color: area.spot.lit ? Theme.goldLight : area.spot.stake > 0 ? Theme.gold : Qt.lighter(area.color, 1.35)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(area.color, area.spot.lit || area.down ? 1.3 : 0.95) }
            GradientStop { position: 1; color: Qt.darker(area.color, area.spot.lit ? 1.1 : 2.1) }
        }

        Rectangle {
            anchors { fill: parent; margins: 6 }
            radius: area.radius - 5
            color: "transparent"
            border.color: Theme.alpha(Theme.text, 0.14)
        }
    }
    Item { id: artwork; anchors.fill: parent }
    Label {
        id: title

        anchors { left: parent.left; right: parent.right; margins: 10 }
        y: 9
        horizontalAlignment: Text.AlignHCenter
        size: 26
        fontSizeMode: Text.HorizontalFit
        weight: Font.Black
        font.letterSpacing: size / 14
        style: Text.Raised
        styleColor: Theme.scrim
    }
    ChipPlace {
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: area.labelled ? amount.top : parent.bottom }
        anchors { margins: area.table.chipLayer.chipSize / 2 + 10; topMargin: anchors.margins - 8 + area.headroom; bottomMargin: anchors.margins - 8 }
        chipLayer: area.table.chipLayer
        name: area.objectName
    }
    Pill {
        id: amount

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        visible: area.labelled
        width: Math.min(parent.width - 20, Math.max(implicitWidth, 110))
        text: area.label
        textColor: area.spot.stake > 0 ? Theme.goldLight : Theme.text
    }
    Pill {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -2 }
        visible: area.spot.lit
        text: "★ WIN"
        size: Theme.fontTiny
        color: Theme.gold
    }
}
