#pragma once

#include "core/Server.h"

namespace practice {

// Login, the profile fetch and the pictures that they name.
void serveProfiles(Server &server);

// A made-up player, for opponents, bots and winner notices. Any index from 0 gives one.
struct StandIn {
    QString id;
    QString name;
    QString picture;
};
StandIn standIn(int index);

} // namespace practice
