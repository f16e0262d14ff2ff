/*
 * Turns the server's replies into table rows, with one function for each kind of list. They share
 * rowsOf(), which walks the entries and lets a small lambda make each row. Cells are texts in the
 * order of the columns, and the tone tells whether the outcome is good or bad for the player.
 * Values that cannot be read as numbers or dates are shown as they came.
 */
#include "account/lists/Rows.h"

#include "app/Amounts.h"

#include <QDate>
#include <QStringBuilder>

namespace account {

namespace {

const QString good = "good";
const QString bad = "bad";
const QString neutral = "neutral";

// makeRow gets the entry and its position, which counts from 0 because the size is read before the
// row is appended.
template <typename MakeRow>
TableRows rowsOf(const Json &entries, MakeRow makeRow)
{
    TableRows rows;
    for (const Json &entry : entries.items())
        rows.append(makeRow(entry, rows.size()));
    return rows;
}

QString monthAbbreviation(int month)
{
    static const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // value() gives an empty text for a month outside 1 to 12, where an index would be out of
    // range.
    return months.value(month - 1);
}

} // namespace

QString formatDateTime(const QString &stamp)
{
    // The length is tested first, which keeps the indexes after it within the text. The digits and
    // the first colon are left to the parsing below.
    if (stamp.size() != 19 || stamp[4] != '-' || stamp[7] != '-' || stamp[10] != ' ' || stamp[16] != ':')
        return stamp;
    // Apart, because the device's time zone may skip an hour that the server's has.
    const QDate date = QDate::fromString(QStringView(stamp).first(10), Qt::ISODate);
    const QTime time = QTime::fromString(QStringView(stamp).last(8), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return stamp;

    // Indexed by the hour modulo 12, so that both midnight and noon read "12": "2024-12-31
    // 00:05:00" becomes "31-Dec-24" and "12.05 AM", and 13:05 becomes "01.05 PM".
    static const QStringList hours{"12", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"};
    const QStringView digits(stamp);
    return digits.sliced(8, 2) % u'-' % monthAbbreviation(date.month()) % u'-' % digits.sliced(2, 2) % u'\n' %
           hours[time.hour() % 12] % u'.' % digits.sliced(14, 2) % (time.hour() < 12 ? u" AM" : u" PM");
}

TableRows statementRows(const Json &reply)
{
    return rowsOf(reply["statement"], [](const Json &entry, qsizetype position) {
        QString change = entry.text("amount");
        QString tone;
        // An amount that is not a number keeps its own text and gets no tone.
        if (const auto amount = parseNumber(change)) {
            // Only a gain needs its sign added, as a negative number brings its own: 250 is shown
            // as " ( +250 )".
            change = (*amount > 0 ? "+" : "") + formatDecimal(*amount);
            tone = *amount > 0 ? good : *amount < 0 ? bad : neutral;
        }
        return TableRow{{QString::number(position + 1), entry.text("source"), entry.text("source_id"),
                         entry.text("current_wallet"), u" ( " % change % u" )",
                         formatDateTime(entry.text("added_date"))},
                        tone};
    });
}

TableRows referralRows(const Json &reply)
{
    return rowsOf(reply["refferearnlog"], [](const Json &level, qsizetype) {
        return TableRow{
            {level.text("id"), level.text("total_bonus"), level.text("name"), level.text("refer_count")}};
    });
}

TableRows purchaseRows(const Json &reply)
{
    // A status outside this map gives an empty state and no tone, unlike in the two withdrawal
    // lists, which read it as a rejection.
    static const QMap<QString, std::pair<QString, QString>> states{
        {"0", {"Pending", neutral}}, {"1", {"Successfull", good}}, {"2", {"Rejected", bad}}};
    return rowsOf(reply["purchase_history"], [](const Json &item, qsizetype position) {
        const auto [state, tone] = states.value(item.text("status"));
        return TableRow{{QString::number(position + 1), item.text("utr"), item.text("price"),
                         item.text("added_date"), state},
                        tone};
    });
}

TableRows withdrawalLogRows(const Json &reply)
{
    static const QMap<QString, std::pair<QString, QString>> states{{"0", {"Pending", neutral}},
                                                                   {"1", {"Approve", good}}};
    TableRows rows = rowsOf(reply["data"], [](const Json &request, qsizetype) {
        // Every status but "0" and "1" counts as rejected, a missing one included.
        const auto [state, tone] = states.value(request.text("status"), {"Reject", bad});
        return TableRow{{request.text("id"), request.text("coin"), state, request.text("created_date")},
                        tone};
    });
    // The entry that the server sends last comes first on show.
    std::ranges::reverse(rows);
    return rows;
}

TableRows redeemLogRows(const Json &reply)
{
    // A pending request is toned bad here but neutral in withdrawalLogRows(), so the two maps
    // cannot simply be merged.
    static const QMap<QString, std::pair<QString, QString>> states{{"0", {"Pending", bad}},
                                                                   {"1", {"Successfull", good}}};
    return rowsOf(reply["List"], [](const Json &request, qsizetype) {
        const auto [state, tone] = states.value(request.text("status"), {"Reject", bad});
        return TableRow{{request.text("id"), request.text("created_date"), request.text("coin"), state},
                        tone};
    });
}

TableRows winningRows(const Json &reply)
{
    return rowsOf(reply["AllPurchase"], [](const Json &entry, qsizetype position) {
        return TableRow{
            {QString::number(position), entry.text("updated_date"), entry.text("type"), entry.text("coin")}};
    });
}

TableRows betRows(const Json &reply, const QString &game)
{
    // The game is captured by reference, which holds because rowsOf() calls the lambda before it
    // returns.
    return rowsOf(reply["GameLog"], [&game](const Json &bet, qsizetype) {
        const QStringList cells{bet.text("id"), bet.text("added_date"), game};
        const auto returned = parseNumber(bet.text("user_amount"));
        const auto staked = parseNumber(bet.text("amount"));
        // If either amount is no number, no difference can be formed, so both texts are shown side
        // by side, as in "abc - 100", without a tone.
        if (!returned || !staked)
            return TableRow{cells + QStringList(bet.text("user_amount") + " - " + bet.text("amount"))};
        // The cell shows the net result: 150 returned on a stake of 100 gives 50 and is good,
        // while getting back exactly the stake gives 0 and is bad. The difference is cleaned
        // because doubles leave remainders, such as 0.3 - 0.1 = 0.19999999999999998.
        return TableRow{cells + QStringList(formatDecimal(withoutBinaryNoise(*returned - *staked))),
                        *returned > *staked ? good : bad};
    });
}

} // namespace account
