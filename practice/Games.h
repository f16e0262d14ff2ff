#pragma once

#include "core/Server.h"

namespace practice {

// Adds the lobby, the account and every game to a server that has its profiles.
void serveGames(Server &server);

} // namespace practice
