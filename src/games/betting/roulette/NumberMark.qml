// A past number on the colour of its pocket.
import QtQuick
import Gamehall.Betting
import Gamehall.Roulette

ResultMark {
    required property WinSequence result
    required property string modelData

    mark: ({ text: modelData, color: result.colorOf(modelData) })
}
