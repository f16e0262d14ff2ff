/*
 * Assembles the practice server by registering the lobby, the account services and the games on
 * the one Server passed in. Some parts are functions that register their own handlers, and others
 * are classes constructed through the server's add.
 */
#include "Games.h"

#include "Lobby.h"
#include "account/Cashier.h"
#include "account/Details.h"
#include "account/Ledger.h"
#include "betting/Aviator.h"
#include "betting/CardTables.h"
#include "betting/Roulette.h"
#include "betting/WheelTables.h"
#include "ludo/LudoTable.h"
#include "poker/PokerTable.h"
#include "rummy/RummyReferee.h"
#include "teenpatti/TeenPattiTable.h"

namespace practice {

void serveGames([[maybe_unused]] Server &server)
{
    // Each part opens its own paths and namespaces.
    serveCardTables(server);
    serveLudo(server);
    serveWheelTables(server);
    servePoker(server);
    serveTeenPatti(server);
    serveRummy(server);
    server.add<Lobby>();
    server.add<Aviator>();
    serveDetails(server);
    serveLedger(server);
    server.add<Cashier>();
    // Roulette is only a description, run by the same LiveTable class as the card tables.
    server.add<LiveTable>(rouletteGame());
}

} // namespace practice
