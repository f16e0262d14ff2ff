/*
 * Declares the call that adds poker to a server.
 */
#pragma once

#include "core/Server.h"

namespace practice {

void servePoker(Server &server);

} // namespace practice
