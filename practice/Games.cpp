#include "Games.h"

#include "Lobby.h"
#include "betting/Aviator.h"
#include "betting/CardTables.h"

namespace practice {

void serveGames([[maybe_unused]] Server &server)
{
    // Each part opens its own paths and namespaces.
    serveCardTables(server);
    server.add<Lobby>();
    server.add<Aviator>();
}

} // namespace practice
