/*
 * Checks how the server's lists become table rows, first by giving JSON directly to the row
 * functions and then by opening the panels against the practice server. The row tests flatten rows
 * to text, so that wording, column order and tone are compared together. The panel tests cover
 * slow, refused and lost replies, where a refusal must not be mistaken for an empty list. A
 * prepared reply stays in force until it is replaced or passed on, so the order of steps within a
 * test matters.
 */
#include "Support.h"
#include "account/lists/Histories.h"
#include "support/LogLines.h"

using namespace account;

namespace {

// Takes the parsed value without a check of its own, so the text has to be valid JSON.
Json json(const QByteArray &text)
{
    return Json::parse(text).value();
}

// Joins the cells with bars and adds a slash and the tone: cells 9 and d with tone good give
// "9|d/good". An empty cell shows as two bars together, and a row without a tone ends in the
// slash.
QStringList lines(const TableRows &rows)
{
    QStringList lines;
    for (const TableRow &row : rows)
        lines.append(row.cells.join('|') + '/' + row.tone);
    return lines;
}

TEST(Rows, DatesTakeTwoLinesOrStayAsSent)
{
    // The 12-hour clock has its edges at midnight and noon: 00:05 becomes 12.05 AM and 12:00
    // becomes 12.00 PM.
    EXPECT_EQ(formatDateTime("2024-03-05 14:07:09"), "05-Mar-24\n02.07 PM");
    EXPECT_EQ(formatDateTime("2024-12-31 00:05:00"), "31-Dec-24\n12.05 AM");
    EXPECT_EQ(formatDateTime("2009-01-01 12:00:00"), "01-Jan-09\n12.00 PM");
    // Text that is not an exact, existing date and time comes back unchanged, including 30
    // February, hour 25 and a T between the parts.
    for (const char *odd :
         {"", "yesterday", "2024-02-30 10:00:00", "2024-03-05T14:07:09", "2024-03-05 25:00:00"})
        EXPECT_EQ(formatDateTime(odd), odd);
}

TEST(Rows, TheStatementSignsItsAmountsAndGoesOnPastABadOne)
{
    // Amounts lose trailing zeros and gain a sign, so 250.00 becomes +250, while the wallet stays
    // 900.50 as sent. An amount that is no number is shown as it came, without a tone, and still
    // takes its row number. Minus zero becomes a plain, neutral 0.
    EXPECT_EQ(lines(statementRows(json(R"({"statement":[
                  {"source":"Ludo","source_id":7,"amount":"250.00","current_wallet":"900.50","added_date":"2024-03-05 14:07:09"},
                  {"amount":"n/a","added_date":"soon"}, {"amount":"-20.50"}, {"amount":"-0.00"}, {"amount":"1234567.89"}]})"))),
              (QStringList{"1|Ludo|7|900.50| ( +250 )|05-Mar-24\n02.07 PM/good", "2|||| ( n/a )|soon/",
                           "3|||| ( -20.5 )|/bad", "4|||| ( 0 )|/neutral", "5|||| ( +1234567.89 )|/good"}));
}

TEST(Rows, BetsShowWhatWasWonOrLost)
{
    // The result is user_amount less amount: 250 - 100 gives 150. Breaking even counts as bad, and
    // 100 - 100.1 has to read -0.1 without floating-point residue. If one side is no number, both
    // are shown as "x - 5".
    EXPECT_EQ(
        lines(betRows(json(R"({"GameLog":[{"id":"9","added_date":"d","user_amount":"250","amount":"100"},
                  {"user_amount":"x","amount":"5"}, {"user_amount":"100","amount":"100"}, {"user_amount":"100","amount":"100.1"}]})"),
                      "Roulette")),
        (QStringList{"9|d|Roulette|150/good", "||Roulette|x - 5/", "||Roulette|0/bad",
                     "||Roulette|-0.1/bad"}));
}

TEST(Rows, EachListHasItsOwnOrderAndWordsForAState)
{
    // The same four entries go to each function, so differences in the rows come from the
    // functions. One status is a number and the others are text, and both kinds have to be
    // understood.
    const QByteArray entries =
        R"([{"id":"7","coin":"50","price":"49","utr":"U","status":"0","created_date":"c","added_date":"a",
                                    "updated_date":"u","type":"T"}, {"status":"1"}, {"status":2}, {"status":"3"}])";
    const auto under = [&](const QByteArray &key) { return json("{\"" + key + "\":" + entries + '}'); };
    // Whatever is neither 0 nor 1 reads as a reject here, including the unknown status 3.
    EXPECT_EQ(lines(redeemLogRows(under("List"))),
              (QStringList{"7|c|50|Pending/bad", "|||Successfull/good", "|||Reject/bad", "|||Reject/bad"}));
    // This list runs from the last entry to the first, says Approve for 1 and gives a pending
    // entry a neutral tone, not a bad one.
    EXPECT_EQ(lines(withdrawalLogRows(under("data"))),
              (QStringList{"||Reject|/bad", "||Reject|/bad", "||Approve|/good", "7|50|Pending|c/neutral"}));
    // Purchases are numbered from 1 in place of their id, and an unknown status leaves both the
    // word and the tone empty.
    EXPECT_EQ(
        lines(purchaseRows(under("purchase_history"))),
        (QStringList{"1|U|49|a|Pending/neutral", "2||||Successfull/good", "3||||Rejected/bad", "4||||/"}));
    EXPECT_EQ(lines(winningRows(under("AllPurchase"))).first(), "0|u|T|50/");
}

TEST(Histories, ShowEachGameApartAndFollowTheirOwnRuleOnARefusal)
{
    AccountRig rig;
    // A bet of 100 and a win of 350 on the same id: the roulette list shows the difference, 250,
    // and the winnings list the full 350.
    ASSERT_TRUE(rig.server.accounts.debit(rig.player(), 100, "Roulette", "31"));
    rig.server.accounts.credit(rig.player(), 350, "Roulette", "31");
    rig.show("History");
    rig.play(R"(expect No withdrawals yet
                tap history.roulette
                expect 250
                shot history-roulette
                tap history.dragon
                expect No bets yet
                reject 250
                tap history.winnings
                expect 350)");

    for (const char *path : {"api/User/winning_history", "api/User/wallet_history_roulette"}) {
        EXPECT_EQ(rig.sent(path), "user_id=1042&token=test-token");
        rig.network.answer(path, R"({"code":411})");
    }
    // The same 411 acts differently on the two lists: winnings lose their rows without claiming to
    // be empty, while roulette keeps the rows it had.
    rig.play("tap history.winnings\nwait 1\nreject No winnings yet\nreject 350\ntap history.roulette\nwait "
             "1\nexpect 250");
    rig.network.passOn("api/User/winning_history");
    rig.play("tap history.winnings\nexpect 350");
}

TEST(Histories, ARefusalNeverReadsAsAnEmptyList)
{
    AccountRig rig;
    // Each refusal also carries empty lists, so code that looked at the list before the code would
    // show the "none yet" notice.
    for (const char *path :
         {"api/Redeem/WithDrawal_log", "api/User/winning_history", "api/User/wallet_history_dragon",
          "api/User/wallet_history_roulette", "api/User/withdrawal_log"})
        rig.network.answer(
            path, R"({"code":406,"message":"Not now","List":[],"AllPurchase":[],"GameLog":[],"data":[]})");
    rig.show("History");
    rig.play(R"(wait 1
                reject No withdrawals yet
                tap history.winnings
                wait 1
                reject No winnings yet
                tap history.dragon
                wait 1
                reject No bets yet
                tap history.roulette
                wait 1
                reject No bets yet
                shot history-refused)");
    rig.show("Withdraw");
    rig.play("tap withdraw.log\nwait 1\nreject No withdrawals yet");

    // The contrast: with code 200 the same empty list does bring up the notice. Leaving the tab
    // and returning asks the server again.
    rig.network.answer("api/User/withdrawal_log", R"({"code":200,"data":[]})");
    rig.play("tap withdraw.redeem\ntap withdraw.log\nexpect No withdrawals yet");
}

TEST(Statement, EndsItsLoadingWhateverComes)
{
    AccountRig rig;
    // The reply takes 2 s, so the first check falls within the loading, when the notice must not
    // show yet.
    rig.network.answer("api/User/getStatement", R"({"code":200,"statement":[]})", 2s);
    rig.show("Statement");
    rig.play("reject Nothing has moved\nexpect Nothing has moved");

    rig.network.fail("api/User/getStatement");
    rig.show("Statement");
    rig.play("expect The server could not be reached");

    // The 411 closes the panel, which leaves one screen open.
    rig.network.answer("api/User/getStatement", R"({"code":411})");
    rig.show("Statement");
    EXPECT_EQ(rig.services().router.openScreens().size(), 1U);
}

TEST(Referrals, AskWithTheLowerCaseHeader)
{
    AccountRig rig;
    rig.network.answer(
        "api/User/reffer_level",
        R"({"refferearnlog":[{"id":"1","total_bonus":"75","name":"Friends","refer_count":"3"}]})");
    rig.play("tap menu.referrals");
    rig.play("expect Friends\nshot referrals");
    EXPECT_EQ(lines(rig.controller<LevelWiseReferHistpry>().levels()->rowsRows()),
              QStringList{"1|75|Friends|3/"});
    // Compares the header names exactly, so a capital letter or a further header would fail.
    EXPECT_EQ(rig.network.posts("api/User/reffer_level").at(0).headers.keys(), QByteArrayList{"token"});

    rig.ui();
    const LogLines log;
    rig.network.fail("api/User/reffer_level", TransferError::Protocol);
    rig.network.fail("api/User/getStatement");
    rig.play("tap leave\ntap menu.referrals\nwait 0.2\ntap leave\ntap menu.statement\nwait 0.2");
    // Both requests fail, but the log has a line for the referrals alone; the statement's
    // connection error leaves none that contains "Error".
    EXPECT_EQ(log.lines().filter("Error"), QStringList{"Error: Protocol error"});
}

} // namespace
