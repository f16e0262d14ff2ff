/*
 * Fetches a list and turns the reply into rows, as its Source directs. load() ends a running fetch
 * before it starts the next, so an older reply cannot overwrite a newer one.
 */
#include "account/lists/Listing.h"

#include "app/InternetCheck.h"
#include "platform/Log.h"

namespace account {

void Listing::load()
{
    stopRoutines();
    fetch();
}

Routine Listing::fetch()
{
    m_loading = true;
    const auto reply = co_await post<Json>(
        m_source.endpoint, m_source.sendsToken ? identity() : Fields{{"user_id", session().id}});
    // Cleared before the early return, so that a failed request does not leave the list loading.
    m_loading = false;
    m_unreachable = !reply;
    if (!reply) {
        if (m_source.logsFailure)
            Log::check("Error: " + describe(reply.error));
        co_return;
    }

    const int code = reply->integer("code");
    if (m_source.checksSession)
        services().internetCheck.checkInvalid(code);
    // With KeepsRows a refusal passes both branches, and the rows and their visibility stay as
    // they were.
    if (code == ReplyCode::Ok || m_source.refusal == Refusal::IsReadAnyway) {
        m_rows.assign(m_source.rows(*reply));
        m_shown = true;
    } else if (m_source.refusal == Refusal::HidesPage) {
        m_shown = false;
    }
}

} // namespace account
