/*
 * Opens private rummy and Teen Patti tables or joins them by a code. OwnTablePanel keeps the boot
 * in range and sends the two kinds of request; the subclasses choose the path, the scene and what
 * goes into the hand-offs. The scene is loaded by name alone, so the hand-offs carry everything
 * else it is to know. Without a reply, an action ends with no message from here.
 */
#include "lobby/tables/PrivateTables.h"

#include "app/Amounts.h"
#include "app/HandOffs.h"
#include "app/Router.h"

namespace lists {

namespace {

const QString rummyScene = "Rummy_13_Private";
const QString teenPattiScene = "TeenPatti_GamePlay_Private";

// QList::value gives a default Json for an empty list, so a reply without seats needs no test of
// its own.
Json firstSeat(const Json &reply)
{
    return reply["table_data"].items().value(0);
}

} // namespace

OwnTablePanel::OwnTablePanel(const Services &services, Wording wording)
    : Controller(services), m_wording(std::move(wording))
{
    m_title = m_wording.title;
    m_takesCode = m_wording.takesCode;
    m_chipsText = "You have " + session().wallet + " chips";
    // If the wallet is no number, highestBoot stays 0, which setBoot takes as its sign to do
    // nothing.
    if (const auto wallet = parseNumber(session().wallet)) {
        // The cast drops the fraction and the clamp keeps the result at 1 or more and within int:
        // 250.75 gives 250 and 0.4 gives 1. This has to be set before setBoot(1) below, which
        // would otherwise return at once.
        m_highestBoot = static_cast<int>(std::clamp<double>(*wallet, 1, std::numeric_limits<int>::max()));
        m_minValue = "1";
        m_maxValue = formatDecimal(*wallet);
        setBoot(1);
    }
}

void OwnTablePanel::setBoot(int boot)
{
    if (*m_highestBoot == 0)
        return;
    // A boot out of range is pulled in and not rejected: with a highest boot of 250, 0 becomes 1
    // and 900 becomes 250.
    m_boot = std::clamp(boot, 1, *m_highestBoot);
    m_valueText = m_wording.bootPrefix + QString::number(*m_boot);
    // The LL factors widen the products, which would overflow an int for a very high boot. A boot
    // of 10 gives 320 and 2560.
    if (m_wording.showsLimits)
        m_limits = {"Max Blind: " + QString::number(*m_boot * 32LL),
                    "Pot Limit: " + QString::number(*m_boot * 256LL)};
}

Task<Reply<Json>> OwnTablePanel::postBoot(QString path)
{
    if (!hasAccessToken(path))
        co_return {};
    // The boot goes out as a bare number here, without the prefix that valueText carries.
    co_return co_await post<Json>(path, identity() + Fields{{"boot_value", QString::number(*m_boot)}});
}

Task<Reply<Json>> OwnTablePanel::postCode(QString path, QString code)
{
    if (!hasAccessToken(path))
        co_return {};
    co_return co_await post<Json>(path, identity() + Fields{{"table_id", code}});
}

// True means that there is a reply and that the scene has been asked for, so a caller may
// dereference the reply after it. A missing reply gives false without a toast.
bool OwnTablePanel::enterUnlessRefused(const Reply<Json> &reply, const QString &scene)
{
    if (!reply)
        return false;
    const int code = reply->integer("code");
    const bool seated = code == ReplyCode::Ok || code == ReplyCode::Refused;
    if (seated)
        router().load(scene);
    else
        toast(reply->text("message"));
    return seated;
}

PrivateTableHandler::PrivateTableHandler(const Services &services)
    : OwnTablePanel(services, {.title = "Private rummy table", .bootPrefix = "Boot Value: "})
{}

Routine PrivateTableHandler::create()
{
    // Here and below the whole label is handed over: the servers are used to it in the join.
    services().handOffs.rummy.bootValue = *m_valueText;
    const auto reply = co_await postBoot("api/rummy/get_private_table");
    if (!reply)
        co_return;
    // Stricter than enterUnlessRefused: a code of Refused shows the message here and opens
    // nothing, as there is no new table to enter.
    if (reply->integer("code") != ReplyCode::Ok)
        co_return toast(reply->text("message"));
    services().handOffs.rummy.tableCode = firstSeat(*reply).text("table_id");
    router().load(rummyScene);
}

Routine PrivateTableHandler::join(QString code)
{
    const auto reply = co_await postCode("api/rummy/join_table", code);
    if (!enterUnlessRefused(reply, rummyScene))
        co_return;
    const Json seat = firstSeat(*reply);
    // The invitation names the table that was joined, not one this player made earlier.
    const QString tableId = seat.text("table_id");
    // An empty table_id falls back on the typed code without its outer spaces, so " 8123 " is kept
    // as "8123".
    services().handOffs.rummy.tableCode = tableId.isEmpty() ? code.trimmed() : tableId;
    // Refused gets this far as well, and then the boot handed over earlier stays.
    if (reply->integer("code") == ReplyCode::Ok)
        services().handOffs.rummy.bootValue = seat.text("boot_value");
}

TeenPattiPrivateHandler::TeenPattiPrivateHandler(const Services &services)
    : OwnTablePanel(services,
                    {.title = "Private Teen Patti table", .bootPrefix = "Boot Amount: ", .showsLimits = true})
{}

Routine TeenPattiPrivateHandler::create()
{
    // At a boot of 10 this hands over "Boot Amount: 10".
    services().handOffs.teenPatti.bootValue = *m_valueText;
    const auto reply = co_await postBoot("api/game/get_private_table");
    if (enterUnlessRefused(reply, teenPattiScene))
        services().handOffs.teenPatti.tableId = reply->integer("table_id");
}

Routine TeenPattiPrivateHandler::join(QString code)
{
    const auto reply = co_await postCode("api/game/join_table", code);
    if (!enterUnlessRefused(reply, teenPattiScene))
        co_return;
    // The invitation names the table that was joined, not one this player made earlier.
    const int joined = reply->integer("table_id");
    // An id of 0 counts as none. The typed code then takes its place if it is a number: " 512 "
    // gives 512, while "abc" gives 0.
    services().handOffs.teenPatti.tableId = joined != 0 ? joined : parseInteger(code.trimmed()).value_or(0);
}

// It overrides no join, so a code passed to joinTable does nothing; takesCode tells the view as
// much.
CustomTableTP::CustomTableTP(const Services &services)
    : OwnTablePanel(services,
                    {.title = "Custom Teen Patti table", .bootPrefix = "Boot Value: ", .takesCode = false})
{}

Routine CustomTableTP::create()
{
    services().handOffs.rummy.bootValue = *m_valueText;
    enterUnlessRefused(co_await postBoot("api/game/get_customise_table"), teenPattiScene);
}

} // namespace lists
