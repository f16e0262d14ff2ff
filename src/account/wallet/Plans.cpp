#include "account/wallet/Plans.h"

#include "account/wallet/Refusal.h"
#include "app/InternetCheck.h"
#include "app/ProfileDetails.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace account {

namespace {

constexpr int planAttempts = 3;
constexpr Seconds pauseBetweenAttempts = 1s;

struct OrderDetails {
    bool refused = false;
    QString message, orderId, intentData;

    static OrderDetails read(const Json &json)
    {
        return {carriesRefusal(json), json.text("message"),
                json.has("order_id") ? json.text("order_id") : "0", json.text("intentData")};
    }
};

struct HalvarnOrderDetails {
    int code = 0;
    QString message, intent;

    static HalvarnOrderDetails read(const Json &json)
    {
        return {json.integer("code"), json.text("message"), json.text("Intent")};
    }

    // This gateway may send a link under any code but 406.
    bool refused() const { return code == ReplyCode::Refused || (code != ReplyCode::Ok && intent.isEmpty()); }
};

} // namespace

void AddChips::load(std::optional<QList<PlanDetail>> fetched)
{
    m_fetching.stop();
    if (fetched) {
        m_loading = false;
        m_plans.assign(*fetched);
    } else {
        m_fetching = fetchPlans();
    }
}

void AddChips::placeOrder(const QString &planId)
{
    if (!*m_ordering)
        upiGateway(planId).keep(); // its link opens the payment app, whether or not the shop is open
}

void AddChips::halvarnPlaceOrder(const QString &planId)
{
    if (!*m_ordering)
        halvarnOrder(planId).keep();
}

Routine AddChips::fetchPlans()
{
    m_plans.clear();
    m_loading = true;
    const auto reply = co_await post<PlanOutPuts>("api/plan", identity());
    m_loading = false;
    if (!reply)
        co_return;
    services().internetCheck.checkInvalid(reply->code);
    m_plans.assign(reply->plans);
}

Routine AddChips::upiGateway(QString planId)
{
    m_ordering = true;
    // The server prices the order by its plan, but expects this amount with every one.
    const auto order = co_await post<OrderDetails>("api/Plan/Place_Order_Upi_Gateway",
                                                   identity() + Fields{{"plan_id", planId}, {"amount", "2"}});
    m_ordering = false;
    if (!order)
        co_return Log::check(describe(order.error));
    if (order->refused)
        co_return toast(order->message);

    m_orderId = order->orderId;
    m_statusText = QString();
    openUrlInBrowser(order->intentData);
}

Routine AddChips::halvarnOrder(QString planId)
{
    m_ordering = true;
    const auto order = co_await post<HalvarnOrderDetails>(
        "api/plan/Place_Order_upi", identity() + Fields{{"plan_id", planId}, {"extra", ""}});
    m_ordering = false;
    if (order && order->refused())
        toast(order->message);
    else if (order)
        openUrlInBrowser(order->intent);
}

Routine AddChips::fetchStatus()
{
    const auto status =
        co_await post<MessageReply>("api/plan/check_status", identity() + Fields{{"order_id", *m_orderId}});
    if (!status)
        co_return;
    m_statusText = status->message;
    services().profile.refreshWallet();
}

void AddChips::openUrlInBrowser(const QString &link)
{
    QString why;
    if (!link.isEmpty() && device().openLink(QUrl(link), &why))
        return;
    if (why.isEmpty() || why.contains("ActivityNotFoundException"))
        Log::check("No application can handle this intent. URL: " + link);
    else
        Log::check("Failed to launch intent: " + why);
}

void PlanAPI::onPlan()
{
    stopRoutines();
    postPlan();
}

void PlanAPI::pick(const QString &planId)
{
    session().planId = planId;
    m_picked = planId;
}

Routine PlanAPI::postPlan()
{
    m_plans.clear();
    m_picked = QString();
    m_loading = true;
    for (int attempt = 1;; ++attempt) {
        const auto reply = co_await post<PlanOutPuts>("api/Plan", identity());
        if (reply && reply->code == ReplyCode::Ok)
            m_plans.assign(reply->plans);
        if (!reply || reply->code == ReplyCode::Ok || attempt == planAttempts)
            break;
        co_await wait(pauseBetweenAttempts);
    }
    m_loading = false;
}

} // namespace account
