#pragma once

#include "account/AccountScreen.h"
#include "account/lists/Listing.h"

namespace account {

// A sum that can be withdrawn.
struct Redeem {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString coin MEMBER coin)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QUrl picture MEMBER picture)

public:
    QString id, title, coin, amount;
    QUrl picture;

    bool operator==(const Redeem &) const = default;
};

// The withdrawal screen: the pages "redeem" and "log".
class WithDrawalLogs : public account::AccountScreen
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, bonusWallet)
    SHOWN(QString, winningWallet)
    SHOWN(QString, unutilizedWallet)
    SHOWN_LIST(account::Redeem, options)
    SHOWN(bool, loading)
    SHOWN(bool, withdrawing)
    SHOWN(QString, message)
    SHOWN(bool, messageShown)
    SHOWN_PART(account::Listing, log)

public:
    explicit WithDrawalLogs(const Services &services);

    Q_INVOKABLE void redeemClick(int index);
    Q_INVOKABLE void onOk();

private:
    void enter(const QString &page) override;
    void showWallets();
    void tell(const QString &message);
    Routine fetchOptions();
    void watchTilePictures(const QList<Redeem> &options);
    Routine withdraw(QString redeemId);

    Listing m_log{this,
                  {.endpoint = "api/User/withdrawal_log",
                   .rows = withdrawalLogRows,
                   .checksSession = true,
                   .logsFailure = true}};
    Routine m_fetching;
    std::vector<Subscription> m_tilePictures; // only to note those that fail; the tiles show them
};

} // namespace account
