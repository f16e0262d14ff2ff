// A Seat that shows a Place: who sits there, and a ring that fills while the seconds of their turn run out.
import QtQuick
import Gamehall.Ui
import Gamehall.Table

Seat {
    id: seat

    required property Place place
    readonly property int seconds: place?.timer.seconds ?? 0
    readonly property bool ringShown: place?.timer.ringShown ?? false
    readonly property color urgency: seconds <= 7 ? Theme.bad : seconds <= 15 ? Theme.orange : Theme.good

    name: place?.name ?? ""
    amount: place?.wallet ?? ""
    address: place?.picture ?? ""
    empty: !place?.occupied
    highlighted: place?.timer.isChaal ?? false
    // A sliver at the full 30 seconds, as a seat draws no ring at 0.
    progress: ringShown ? Math.max(place.timer.value, 0.01) : 0
    progressColor: Qt.lighter(urgency, 1.45)

    Pill {
        x: (seat.width + seat.avatarSize) / 2 - 6
        y: seat.avatarSize / 2 - height + 6
        width: 34
        height: 34
        visible: seat.ringShown
        text: seat.seconds
        color: seat.urgency
    }
}
