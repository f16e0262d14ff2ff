/*
 * Sets up the account panels that consist of lists from the server. Each constructor gives its
 * listings an endpoint and a function that makes the rows, then calls showPage(), which leads
 * through enter() to the first load.
 */
#include "account/lists/Histories.h"

namespace account {

using enum Listing::Refusal;

Histories::Histories(const Services &services, const QString &firstPage)
    : AccountScreen(services),
      m_withdrawals(this, {"api/Redeem/WithDrawal_log", redeemLogRows}),
      m_winnings(this, {"api/User/winning_history", winningRows, HidesPage}),
      m_dragon(this, {"api/User/wallet_history_dragon",
                      [](const Json &reply) { return betRows(reply, "Dragon Tiger"); }}),
      m_roulette(this, {"api/User/wallet_history_roulette",
                        [](const Json &reply) { return betRows(reply, "Roulette"); }})
{
    // This has to wait for the constructor's body: enter() is pure virtual in AccountScreen and
    // uses the listings, which must exist by then.
    showPage(firstPage);
}

void Histories::enter(const QString &page)
{
    const QMap<QString, Listing *> pages{{"withdrawals", &m_withdrawals},
                                         {"winnings", &m_winnings},
                                         {"dragon", &m_dragon},
                                         {"roulette", &m_roulette}};
    // An unknown page gives a null pointer and loads nothing.
    if (Listing *listing = pages.value(page))
        listing->load();
}

StatementController::StatementController(const Services &services)
    : AccountScreen(services),
      m_statement(this, {.endpoint = "api/User/getStatement",
                         .rows = statementRows,
                         .refusal = IsReadAnyway,
                         .checksSession = true})
{
    showPage("statement");
}

LevelWiseReferHistpry::LevelWiseReferHistpry(const Services &services)
    : AccountScreen(services),
      m_levels(this,
               {.endpoint = {"api/User/reffer_level", Endpoint::Server::Api, Endpoint::Key::AccessLowerCase},
                .rows = referralRows,
                .refusal = IsReadAnyway,
                .logsFailure = true})
{
    showPage("levels");
}

} // namespace account
