#include "account/wallet/Shop.h"

#include "app/HandOffs.h"

namespace account {

Shop::Shop(const Services &services, const QString &firstPage)
    : AccountScreen(services), m_handedPlans(std::exchange(services.handOffs.shopPlans, std::nullopt))
{
    showPage(firstPage);
}

void Shop::enter(const QString &page)
{
    if (page == "chips")
        m_chips.load(std::exchange(m_handedPlans, std::nullopt));
    else if (page == "plans")
        m_plans.onPlan();
    else if (page == "deposit")
        m_deposit.load();
    else if (page == "purchases")
        m_purchases.load();
}

} // namespace account
