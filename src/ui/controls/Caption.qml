// The small print on a scene whose seats, crowds or winners are not real people.
import QtQuick
import Gamehall.Ui

Label {
    text: "Simulated players"
    size: Theme.fontTiny
    color: Theme.muted
}
