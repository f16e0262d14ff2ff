#pragma once

#include "core/Server.h"

namespace practice {

// Andar Bahar, Baccarat, Dragon vs Tiger, Head & Tail, Jackpot Teen Patti, Red & Black and 7 Up Down.
void serveCardTables(Server &server);

} // namespace practice
