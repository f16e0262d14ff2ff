// A listing's rows. Each of `headings` is { title, weight, align, toned }; a toned column takes the row's colour.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

DataTable {
    required property Listing listing
    property var headings: []
    property string nothingText
    readonly property var tones: ({ good: Theme.goodText, bad: Theme.badText, neutral: Theme.gold })

    anchors.fill: parent
    model: listing.rows
    loading: listing.loading
    emptyText: listing.unreachable ? "The server could not be reached" : nothingText
    emptyEmoji: listing.unreachable ? "📡" : "🗂️"
    columns: headings.map((heading, cell) => Object.assign({
        text: row => row.cells?.[cell],
        color: row => heading.toned ? tones[row.tone] : undefined
    }, heading))
}
