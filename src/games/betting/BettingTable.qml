// The scene of a live game: bar, table, seats, chip tray and banners. Children lie on the felt, 1000 by 512.
import QtQuick
import Gamehall.Ui
import Gamehall.Betting

Item {
    id: table

    default property alias content: cloth.data
    // What must show above the chips, in the felt's coordinates.
    property alias overChips: overChips.data
    // More buttons for the bar.
    property alias actions: actions.data
    required property Round controller
    property alias title: bar.title
    property alias subtitle: bar.subtitle
    // How the strip shows each result: { "0": { text: "D", color: "blue" }, "1": { emoji: "🐯", color: ... } }
    property var marks: ({})
    property alias markWidth: strip.markWidth
    property alias feltColor: felt.color
    property alias feltRadius: felt.radius
    property alias feltVisible: felt.visible
    property color nightColor: Theme.nightTop
    property color glowColor: Theme.nightGlow
    property alias botCoinColor: bots.coinColor
    property alias chipSize: chips.chipSize
    readonly property alias chipLayer: chips

    anchors.fill: parent

    Backdrop { topColor: table.nightColor; glowColor: table.glowColor }
    Felt { id: felt; x: 140; y: 92; width: 1000; height: 512; radius: 110 }
    Item { id: cloth; anchors.fill: felt }
    TopBar {
        id: bar

        onLeaveRequested: table.controller.leave()

        ResultStrip {
            id: strip

            anchors.verticalCenter: parent.verticalCenter
            results: table.controller.strip
            marks: table.marks
        }
        Row { id: actions; spacing: Theme.gap }
    }
    BotSeats { id: bots; table: table }
    PlayerSeat { x: 24; y: 626; table: table }
    ChipTray { anchors.horizontalCenter: parent.horizontalCenter; y: 614; table: table }
    CrowdSeat { x: 1030; y: 626; table: table }
    ChipLayer { id: chips; anchors.fill: parent; chips: table.controller.chips }
    Item { id: overChips; anchors.fill: felt }
    RoundBanner { anchors.horizontalCenter: parent.horizontalCenter; y: 82; controller: table.controller }
    RoundNotices { controller: table.controller }
}
