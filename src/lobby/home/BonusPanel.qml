// The welcome bonus, day by day.
import QtQuick
import Gamehall.Ui
import Gamehall.Lobby

HomeDialog {
    id: panel

    required property DailyRewards bonus

    title: "Daily bonus"
    panelWidth: Math.max(560, days.contentWidth + 2 * padding)
    panelHeight: 440
    onCloseRequested: bonus.close()

    Flickable {
        id: days

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(contentWidth, parent.width)
        height: 230
        contentWidth: row.width
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row

            spacing: Theme.gap

            Repeater {
                model: panel.bonus.coins

                Panel {
                    id: day

                    required property int index
                    required property string modelData
                    readonly property bool collected: index < panel.bonus.collectedDays
                    readonly property bool next: index === panel.bonus.collectedDays

                    width: 136
                    height: 226
                    radius: 18
                    shadowed: false
                    trimmed: next
                    tint: next ? Qt.darker(Theme.violet, 1.35) : collected ? Qt.darker(Theme.good, 2.6) : Theme.raised

                    Glow { y: 36; width: 136; height: 136; visible: day.next; rays: 12; color: Theme.gold }
                    Label { y: 14; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Day " + (day.index + 1); weight: Font.Bold }
                    Emoji {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 64
                        size: 78
                        opacity: day.collected ? 0.4 : 1
                        text: day.index === panel.bonus.coins.length - 1 ? "💎" : ["🪙", "💰", "🎁"][Math.min(2, Math.floor(day.index / 2))]
                    }
                    Rectangle {
                        objectName: "bonus.collected." + (day.index + 1)
                        x: 42
                        y: 78
                        width: 52
                        height: 52
                        radius: 26
                        visible: day.collected
                        color: Theme.good
                        border { color: Theme.text; width: 3 }

                        Icon { anchors.centerIn: parent; name: "check"; size: 30 }
                    }
                    Label {
                        y: 168
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: day.modelData
                        size: Theme.fontTitle
                        weight: Font.ExtraBold
                        color: Theme.goldLight
                    }
                }
            }
        }
    }
    EmptyState { anchors.horizontalCenter: parent.horizontalCenter; y: 60; visible: panel.bonus.coins.length === 0; emoji: "🎁" }
    Button {
        objectName: "bonus.collect"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 280
        height: 60
        kind: "gold"
        text: "Collect"
        onClicked: panel.bonus.collect()
    }
}
