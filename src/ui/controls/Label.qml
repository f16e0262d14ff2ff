// Text in the house type. Never markup, whoever wrote it.
import QtQuick
import Gamehall.Ui

Text {
    property int size: Theme.fontBody
    property int weight: Font.Medium

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
