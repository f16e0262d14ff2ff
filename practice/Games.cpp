#include "Games.h"

namespace practice {

void serveGames([[maybe_unused]] Server &server)
{
    // Each part opens its own paths and namespaces.
}

} // namespace practice
