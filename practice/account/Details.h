#pragma once

#include "core/Server.h"

namespace practice {

// Edits of the profile, the bank account, the identity documents and the password.
void serveDetails(Server &server);

} // namespace practice
