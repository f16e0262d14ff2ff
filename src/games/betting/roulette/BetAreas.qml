// The cloth with its 133 areas, named "spot.CODE", their lights and their stacks.
import QtQuick
import Gamehall.Roulette
import Gamehall.Ui

Cloth {
    id: cloth

    required property RouletteManager controller
    readonly property SceneRoulette table: controller.table
    readonly property point collectPosition: Qt.point(width / 2, height + 260)

    component Stack: Item {
        property alias chip: face.value

        Rectangle { x: -27; y: -19; width: 54; height: 54; radius: 27; color: "#D9D2BF"; border { color: "#55000000"; width: 2 } }
        ChipFace { id: face; x: -27; y: -29; width: 54; height: 54 }
    }

    Repeater {
        model: cloth.table.stacks

        Rectangle {
            required property int index
            required property rect place
            required property bool lit
            readonly property bool winning: cloth.table.result.litNumber === index

            objectName: "spot." + index
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            color: winning && cloth.table.result.highlighted ? "#B0FFE070" : lit || winning ? "#48FFF3C4" : "transparent"
            border { color: Theme.goldLight; width: winning ? 6 : 0 }
        }
    }
    // The stacks, and what is really staked where that differs: made at the first bet, which a visit may never
    // place, and kept from then on. A bet that the tally refused stacks nothing, but is sent all the same.
    Loader {
        id: stacked

        anchors.fill: parent
        active: false
        sourceComponent: Item {
            Repeater {
                model: cloth.table.stacks

                Loader {
                    id: slot

                    required property rect place
                    required property int chip
                    required property real value
                    required property bool won
                    readonly property real slid: won ? cloth.table.collected : 0

                    x: (place.x + place.width / 2) * (1 - slid) + cloth.collectPosition.x * slid
                    y: (place.y + place.height / 2) * (1 - slid) + cloth.collectPosition.y * slid
                    // Gone before it reaches the chip tray, which lies over the table's near edge.
                    opacity: 1 - slid
                    active: chip > 0
                    sourceComponent: Stack {
                        chip: slot.chip

                        NumberAnimation on scale { from: 1.5; to: 1; duration: Theme.slow; easing.type: Easing.OutBounce }
                        Pill { x: -width / 2; y: -66; visible: slot.won; text: slot.value; size: 22; color: Theme.gold }
                    }
                }
            }
            // A second tap stacks nothing and an undo cancels nothing, so an area says when its real stake is another.
            Repeater {
                model: cloth.table.stacks

                Loader {
                    id: tag

                    required property int index
                    required property rect place
                    required property real value
                    readonly property int stake: cloth.controller.spot(index).stake

                    x: place.x + (place.width - width) / 2
                    y: place.y + (place.height - height) / 2 + (value > 0 ? 30 : 0)
                    active: stake > 0 && stake !== value && cloth.table.result.resultText === ""
                    sourceComponent: Pill { text: tag.stake + " staked"; size: 18; color: Theme.gold }
                }
            }
        }

        Connections {
            function onCanUndoChanged() { stacked.active = true }

            target: cloth.table
        }
        Connections {
            function onStakedChanged() { stacked.active = true }

            target: cloth.controller
        }
    }
    Repeater {
        model: pointer.aiming && cloth.table.betsEnabled && cloth.table.toolTip === "0"
               ? cloth.table.ghostChips(cloth.controller.betAmount) : []

        Stack {
            required property int index
            required property int modelData

            x: cloth.table.pointedPlace.x
            y: cloth.table.pointedPlace.y - 8 * index
            opacity: 0.7
            chip: modelData
        }
    }
    MouseArea {
        id: pointer

        // A ghost left behind by a press would pass for a bet.
        property bool aiming: false

        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: mouse => {
            aiming = !pressed
            cloth.table.pointAt(cloth.table.codeAt(Qt.point(mouse.x, mouse.y)))
        }
        onExited: cloth.table.pointAt(-1)
        onPressed: mouse => {
            const code = cloth.table.codeAt(Qt.point(mouse.x, mouse.y))
            aiming = false
            cloth.table.pointAt(code)
            cloth.controller.placeBet(code)
        }
    }
}
