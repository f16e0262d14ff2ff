// The plans by title. The picked one is paid through the second gateway.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

Page {
    id: page

    required property PlanAPI plans
    required property AddChips chips

    title: "Plans"
    hint: "Pick a plan, then pay for it in your UPI app."

    TileGrid {
        id: tiles

        anchors { fill: parent; bottomMargin: 72 }
        columns: 2
        tileHeight: 96
        loading: page.plans.loading
        emptyText: "No plans to show"
        model: page.plans.plans
        delegate: TapArea {
            id: plan

            required property int index
            required property string planId
            required property string title
            required property string price

            objectName: "plans." + index
            width: tiles.tileWidth
            height: tiles.tileHeight
            checked: planId === page.plans.picked
            onClicked: page.plans.pick(planId)

            Tile { anchors.fill: parent; picked: plan.checked }
            Emoji { x: 20; anchors.verticalCenter: parent.verticalCenter; text: plan.checked ? "✅" : "💎"; size: 48 }
            Label {
                anchors { left: parent.left; leftMargin: 86; right: cost.left; verticalCenter: parent.verticalCenter }
                text: plan.title
                size: Theme.fontLarge
                weight: Font.Bold
            }
            Label {
                id: cost

                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                text: "$ " + plan.price
                size: Theme.fontLarge + 2
                weight: Font.ExtraBold
                color: Theme.goldLight
            }
        }
    }
    Button {
        objectName: "plans.pay"
        anchors.bottom: parent.bottom
        width: 260
        kind: "gold"
        text: "Pay by UPI"
        enabled: page.plans.picked !== "" && !page.chips.ordering
        onClicked: page.chips.halvarnPlaceOrder(page.plans.picked)
    }
}
