// A listing's rows. Each of `headings` is { title, weight, align, toned }; a toned column takes the row's colour.
// It shows on its `chosen` page, and there only once the server has given a list, or while it is asked for.
import QtQuick
import Gamehall.Account
import Gamehall.Ui

DataTable {
    required property Listing listing
    property bool chosen: true
    property var headings: []
    property string nothingText
    readonly property var tones: ({ good: Theme.goodText, bad: Theme.badText, neutral: Theme.gold })

    anchors.fill: parent
    visible: chosen && (listing.shown || listing.loading || listing.unreachable)
    model: listing.rows
    loading: listing.loading
    emptyText: listing.unreachable ? "The server could not be reached" : nothingText
    emptyEmoji: listing.unreachable ? "📡" : "🗂️"
    columns: headings.map((heading, cell) => Object.assign({
        text: row => row.cells?.[cell],
        color: row => heading.toned ? tones[row.tone] : undefined
    }, heading))
}
