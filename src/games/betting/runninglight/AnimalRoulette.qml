import QtQuick
import Gamehall.Ui
import Gamehall.RunningLight

LightTable {
    title: "Animal Roulette"
    feltColor: "#1E6B34"
    nightColor: "#0C2416"
    glowColor: "#3FA84B"
    runners: [
        { name: "Tiger", emoji: "🐯", color: "#C2611A" },
        { name: "Snake", emoji: "🐍", color: "#2F7D4A" },
        { name: "Shark", emoji: "🦈", color: "#1F6FA8" },
        { name: "Wolf", emoji: "🐺", color: "#59627F" },
        { name: "Cheetah", emoji: "🐆", color: "#9C7A1C" },
        { name: "Bear", emoji: "🐻", color: "#7A4AA8" },
        { name: "Whale", emoji: "🐳", color: "#17858F" },
        { name: "Lion", emoji: "🦁", color: "#B23240" }
    ]
    marks: runners.reduce((all, animal, index) => Object.assign(all, { [index + 1]: animal }), {})
    picture: Item {
        Emoji { anchors.centerIn: parent; text: parent.parent.runner.emoji; size: parent.height; zoom: 1.18 }
    }

    Rectangle { anchors.fill: parent; radius: width / 2; color: "#5B3D1C"; border { color: Theme.goldDark; width: 3 } }
    Rectangle { anchors { fill: parent; margins: 82 } radius: width / 2; color: "#0F3A1E"; border { color: Theme.goldDark; width: 2 } }
    Emoji { x: 116; y: 98; text: "🌴"; size: 56 }
    Emoji { x: 118; y: 304; text: "🌿"; size: 50 }
}
