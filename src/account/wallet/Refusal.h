#pragma once

#include "app/Api.h"

namespace account {

// A payment reply need not have a code. If it has one, only 200 accepts.
inline bool carriesRefusal(const Json &reply)
{
    return reply.has("code") && reply.integer("code") != ReplyCode::Ok;
}

} // namespace account
