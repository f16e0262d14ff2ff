#pragma once

#include "account/lists/Rows.h"
#include "app/Controller.h"

namespace account {

// A list that comes from the server. A new load replaces one that is still under way.
class Listing : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_LIST(account::TableRow, rows)
    SHOWN(bool, loading)
    SHOWN(bool, unreachable)
    SHOWN(bool, shown) // only once the server has given a list, so that a refusal never reads as an empty one

public:
    // What a reply with a code other than 200 does to the list on show.
    enum class Refusal { KeepsRows, HidesPage, IsReadAnyway };

    struct Source {
        Endpoint endpoint;
        std::function<TableRows(const Json &)> rows;
        Refusal refusal = Refusal::KeepsRows;
        bool checksSession = false;
        bool sendsToken = true;
        bool logsFailure = false;
    };

    Listing(Controller *owner, Source source) : Controller(owner), m_source(std::move(source)) {}

    Q_INVOKABLE void load();

private:
    Routine fetch();

    const Source m_source;
};

} // namespace account
