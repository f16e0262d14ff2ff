// The same game in neon.
import QtQuick
import Gamehall.SevenUpDown

SevenUpDown {
    subtitle: "Neon table"
    feltColor: "#1B1640"
    feltRadius: 130
    nightColor: "#230F3A"
    glowColor: "#12B5CB"
    downColor: "#D12A8C"
    sevenColor: "#7B45D6"
    upColor: "#0E97B0"
    spotRadius: 48
}
