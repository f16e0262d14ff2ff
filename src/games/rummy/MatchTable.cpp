/*
 * Turns the points of a match into the lines of a sheet on request, and decides when the table
 * shows that it is waiting.
 */
#include "games/rummy/MatchTable.h"

namespace rummy {

void MatchTable::showPoints()
{
    if (!status())
        return;
    const PointsSheet sheet = pointsSheet(*status());
    if (sheet.lines <= 0)
        return toast("Please play atleast one round to see the points");

    QVariantList lines;
    // Columns become lines here. A column that is too short gives an empty cell, which keeps the
    // others under their headers.
    for (int line = 0; line < sheet.lines; ++line) {
        QStringList cells{QString::number(line + 1)};
        for (const QStringList &column : sheet.columns)
            cells.append(column.value(line));
        lines.append(cells);
    }
    m_pointsHeaders = sheet.headers;
    m_pointsLines = lines;
    m_pointsShown = true;
}

void MatchTable::updateWaiting()
{
    // Waiting starts when no status is kept and ends with two game users. A later report with
    // fewer does not bring it back.
    m_waiting = !status() || (*m_waiting && status()->gameUsers.size() < 2);
}

} // namespace rummy
