#include "account/wallet/Shop.h"

namespace account {

Shop::Shop(const Services &services, const QString &firstPage) : AccountScreen(services)
{
    showPage(firstPage);
}

void Shop::enter(const QString &page)
{
    if (page == "chips")
        m_chips.load();
    else if (page == "plans")
        m_plans.onPlan();
    else if (page == "deposit")
        m_deposit.load();
    else if (page == "purchases")
        m_purchases.load();
}

} // namespace account
