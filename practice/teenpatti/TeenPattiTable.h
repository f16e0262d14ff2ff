/*
 * Declares the call that adds Teen Patti and its events to a server.
 */
#pragma once

#include "core/Server.h"

namespace practice {

void serveTeenPatti(Server &server);

} // namespace practice
