// One card of the hand. It glides to wherever its row says it belongs, unless it is under the finger.
import QtQuick
import Gamehall.Ui
import Gamehall.Rummy

PlayingCard {
    id: card

    property point home
    property real homeScale: 1
    property bool held: false
    property bool joker: false
    property bool selected: false
    property bool placed: false

    function appearAt(start: point) {
        x = start.x
        y = start.y
        placed = true
        goHome()
    }

    function goHome() {
        glide.stop()
        if (held || !placed)
            return
        glide.goal = home
        glide.duration = Math.min(500, 150 + 1.1 * Math.hypot(home.x - x, home.y - y))
        glide.start()
    }

    scale: held ? 1.08 : homeScale
    rotation: held ? 3 : 0
    dimmed: selected
    highlighted: selected || held
    onHomeChanged: goHome()
    onHeldChanged: goHome()

    Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
    Behavior on rotation { NumberAnimation { duration: Theme.quick } }
    Behavior on turn { NumberAnimation { duration: 220 } }
    Behavior on opacity { NumberAnimation { duration: Theme.slow; easing.type: Easing.InQuad } }

    ParallelAnimation {
        id: glide

        property point goal
        property int duration

        NumberAnimation { target: card; property: "x"; to: glide.goal.x; duration: glide.duration; easing.type: Easing.OutCubic }
        NumberAnimation { target: card; property: "y"; to: glide.goal.y; duration: glide.duration; easing.type: Easing.OutCubic }
    }
    JokerBadge { visible: card.joker && card.turn === 1 }
}
