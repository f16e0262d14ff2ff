#pragma once

#include "account/AccountScreen.h"
#include "account/lists/Listing.h"
#include "account/wallet/Deposits.h"
#include "account/wallet/Plans.h"

namespace account {

// The ways to add cash: the pages "chips", "plans", "amounts", "deposit", "crypto" and "purchases".
class Shop : public account::AccountScreen
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(account::AddChips, chips)
    SHOWN_PART(account::PlanAPI, plans)
    SHOWN_PART(account::AddCashManager, deposit)
    SHOWN_PART(account::QRCodeScanner, crypto)
    SHOWN_PART(account::Listing, purchases)

public:
    Shop(const Services &services, const QString &firstPage);

private:
    void enter(const QString &page) override;

    std::optional<QList<PlanDetail>> m_handedPlans; // by the home page, for the chips page it opens on
    AddChips m_chips{this};
    PlanAPI m_plans{this};
    AddCashManager m_deposit{this};
    QRCodeScanner m_crypto{this};
    Listing m_purchases{this,
                        {.endpoint = "api/User/purchase_history",
                         .rows = purchaseRows,
                         .refusal = Listing::Refusal::IsReadAnyway,
                         .sendsToken = false}};
};

} // namespace account
