// The cup in its rays, at the head of a winner's panel.
import QtQuick
import Gamehall.Ui

Item {
    width: parent.width
    height: 130

    Glow { anchors.centerIn: parent; width: 300; height: 190; rays: 14; color: Theme.alpha(Theme.gold, 0.6) }
    Emoji { anchors.centerIn: parent; text: "🏆"; size: 104 }
}
