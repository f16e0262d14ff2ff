#pragma once

#include "core/Server.h"

namespace practice {

// The statement and the histories, all read from the wallet's own movements, and the referral levels.
void serveLedger(Server &server);

} // namespace practice
