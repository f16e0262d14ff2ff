// Every colour, type size and measure of the look.
pragma Singleton
import QtQuick

QtObject {
    readonly property color nightTop: "#161D38"
    readonly property color nightBottom: "#090C18"
    readonly property color nightGlow: "#3B4FA8"
    readonly property color panel: "#182038"
    readonly property color raised: "#2A365E"
    readonly property color well: "#0C1122"
    readonly property color line: "#36426B"
    readonly property color scrim: "#C4050710"
    readonly property color glass: "#B80A0E1C"
    readonly property color sheen: "#14FFFFFF"

    readonly property color text: "#F4F1E8"
    readonly property color muted: "#9AA3BF"
    readonly property color ink: "#2A1C05"

    readonly property color gold: "#E9BE5C"
    readonly property color goldLight: "#FFE9A8"
    readonly property color goldDark: "#B9852A"
    readonly property color felt: "#15805C"
    readonly property color good: "#1C9A5B"
    readonly property color bad: "#C8283C"
    readonly property color blue: "#2B78E0"
    readonly property color violet: "#7B45D6"
    readonly property color orange: "#E07318"
    // Ludo's blue, red, green and yellow.
    readonly property var ludo: ["#2380E8", "#E23440", "#1FA858", "#F2B616"]
    // Good and bad, light enough for text on the night.
    readonly property color goodText: "#5BE39A"
    readonly property color badText: "#FF7B88"

    readonly property string fontFamily: "Inter"
    readonly property int fontTiny: 13
    readonly property int fontSmall: 15
    readonly property int fontBody: 18
    readonly property int fontLarge: 22
    readonly property int fontTitle: 28
    readonly property int fontHuge: 44

    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 22
    readonly property int touch: 56
    readonly property int gap: 12
    readonly property int margin: 20
    // How far a scrim or a bar reaches past the canvas, to cover screens of any shape.
    readonly property int overhang: 2000

    readonly property int quick: 110
    readonly property int slow: 280

    function alpha(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, opacity)
    }
}
