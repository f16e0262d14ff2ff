#pragma once

#include "app/ChipPlans.h"
#include "app/Controller.h"

namespace account {

// The chip plans, and the orders that hand a payment link to a UPI app. One order is under way at a time.
class AddChips : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_LIST(PlanDetail, plans)
    SHOWN(bool, loading)
    SHOWN(bool, ordering)
    SHOWN(QString, orderId, "0") // of the last gateway order
    SHOWN(QString, statusText)

public:
    explicit AddChips(Controller *owner) : Controller(owner) {}

    // Asks the server for the plans, or shows those that came already.
    void load(std::optional<QList<PlanDetail>> fetched = std::nullopt);
    Q_INVOKABLE void placeOrder(const QString &planId);
    Q_INVOKABLE void halvarnPlaceOrder(const QString &planId);
    // Its answer refreshes the wallet, whether or not the shop is still open.
    Q_INVOKABLE void checkStatus() { fetchStatus().keep(); }

private:
    Routine fetchPlans();
    Routine upiGateway(QString planId);
    Routine halvarnOrder(QString planId);
    Routine fetchStatus();
    void openUrlInBrowser(const QString &link);

    Routine m_fetching;
};

// The plans by title, of which the player picks one for the session.
class PlanAPI : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_LIST(PlanDetail, plans)
    SHOWN(bool, loading)
    SHOWN(QString, picked)

public:
    explicit PlanAPI(Controller *owner) : Controller(owner) {}

    void onPlan();
    Q_INVOKABLE void pick(const QString &planId);

private:
    Routine postPlan();
};

} // namespace account
