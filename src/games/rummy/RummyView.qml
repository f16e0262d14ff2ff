// Any rummy table. A format adds its own buttons to the top bar, and its own panels as children.
import QtQuick
import Gamehall.Ui
import Gamehall.Rummy
import Gamehall.Table

Item {
    id: view

    required property RummyTable table
    property alias buttons: extraButtons.data
    property alias boardButtons: board.buttons
    property string waitingText
    readonly property GameManager game: table.game

    function centreOf(item: Item): point {
        return item.mapToItem(view, item.width / 2, item.height / 2)
    }

    anchors.fill: parent

    Backdrop {}
    Felt { x: 12; y: 112; width: 1256; height: 512; radius: 128; rim: 18 }

    Button {
        objectName: "leave"
        x: Theme.margin
        y: Theme.gap
        glyph: "back"
        onClicked: view.table.leave()
    }
    Column {
        x: 92
        y: 17
        spacing: 3

        Label { width: 470; text: view.table.info; size: Theme.fontLarge - 2; weight: Font.Bold; color: Theme.goldLight }
        Row {
            spacing: Theme.margin

            Caption { text: view.table.gameIdText }
            Caption { text: view.table.socketTimerText }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: Theme.gap
        spacing: Theme.gap

        Row { id: extraButtons }
        Button {
            objectName: "sound"
            glyph: view.table.switches.isSound ? "sound" : "mute"
            onClicked: view.table.switches.toggleSound(view.table.switches.isSound)
        }
    }

    Repeater {
        id: seats

        // The top middle of each seat, clockwise from the player's own.
        readonly property var places: count === 2 ? [[640, 598], [640, 66]]
                                                  : [[640, 598], [124, 200], [300, 88], [640, 66], [980, 88], [1156, 200]]

        model: view.table.seatsShown

        TableSeat {
            required property int index

            x: (seats.places[index]?.[0] ?? 0) - width / 2
            y: seats.places[index]?.[1] ?? 0
            place: view.table.seats.at(index)
            status: view.table.seatMarks[index] ?? ""
            statusColor: status === "Dropped" ? Theme.bad : Theme.blue
            dimmed: status === "Dropped"
        }
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: 10 }
        visible: view.table.waiting && !view.game.started
        spacing: Theme.gap

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: view.waitingText
            size: 150
            weight: Font.ExtraBold
            color: Theme.goldLight
            style: Text.Raised
            styleColor: Theme.scrim

            SequentialAnimation on scale {
                running: view.table.waiting && view.waitingText !== ""
                loops: Animation.Infinite

                NumberAnimation { from: 1; to: 1.08; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1.08; to: 1; duration: 500; easing.type: Easing.InOutSine }
            }
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: view.waitingText === "" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Waiting for the next game…"; size: Theme.fontLarge }
    }

    Decks {
        id: decks

        anchors.horizontalCenter: parent.horizontalCenter
        y: 202
        visible: view.game.started
        game: view.game
        aimedAt: hand.aimedAt
    }
    Row {
        x: 28
        y: 654
        visible: view.game.started
        spacing: 10

        Tick { text: "Pure sequence"; ticked: view.game.display.pureSequenceTick }
        Tick { text: "Impure sequence"; ticked: view.game.display.sequenceTick }
        Tick { text: "All groups valid"; ticked: view.game.display.scoreTick }
    }
    Row {
        anchors { right: parent.right; rightMargin: 28 }
        y: 644
        spacing: Theme.gap

        Button {
            objectName: "group"
            visible: view.game.groupOffered
            text: "Group"
            color: Theme.blue
            onClicked: view.game.groupSelection()
        }
        Button {
            objectName: "discard"
            visible: view.game.discardOffered
            kind: "gold"
            text: "Discard"
            onClicked: view.game.discardSelection()
        }
        Button {
            objectName: "declare.back"
            visible: view.table.declareBackShown
            enabled: view.table.playing && view.game.canPlay
            kind: "good"
            text: "Declare"
            onClicked: view.table.declareBack()
        }
        // Keeps a slip of the finger from costing the game.
        Item { width: Theme.gap; height: 1; visible: view.table.dropShown }
        Button {
            objectName: "drop"
            visible: view.table.dropShown
            enabled: view.table.playing
            kind: "bad"
            text: "Drop"
            onClicked: view.table.packGame()
        }
    }
    HandView { id: hand; rowY: 384; game: view.game; decks: decks }

    CardFlight { id: drawFlight }
    CardFlight { id: discardFlight }
    Connections {
        target: view.table

        function onRivalDrew(seat: int, fromOpenPile: bool) {
            drawFlight.fly(view.centreOf(fromOpenPile ? decks.pile : decks.closed), view.centreOf(seats.itemAt(seat)), 1, 0.4)
        }
        function onRivalDiscarded(seat: int) {
            if (seats.itemAt(seat))
                discardFlight.fly(view.centreOf(seats.itemAt(seat)), view.centreOf(decks.pile), 0.4, 1)
        }
    }

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 337
        visible: text !== ""
        text: view.game.warning
              || (view.table.declareBackShown && view.table.playing ? "Another player has declared. Group your cards and declare." : "")
        size: Theme.fontBody
        color: view.game.warning ? Theme.bad : Theme.glass
    }
    FinishDialog { game: view.game }
    ResultBoard { id: board; table: view.table }
    // The link drops and joins again by itself; meanwhile the hand stays the player's to arrange.
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap + 8
        z: 300
        visible: view.table.link.disconnected
        text: "Disconnected"
        size: Theme.fontBody
        color: Theme.bad
    }
}
