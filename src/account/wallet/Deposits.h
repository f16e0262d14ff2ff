#pragma once

#include "app/Controller.h"

namespace account {

// The player pays to the operator's QR code in another app, and reports that payment here.
class AddCashManager : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QImage, qrCodeImage)
    SHOWN(bool, loading)
    SHOWN(bool, sending)

public:
    explicit AddCashManager(Controller *owner) : Controller(owner) {}

    void load();
    Q_INVOKABLE void addCash(const QString &utr, const QString &amount);

private:
    Routine getQr();
    Routine deposit(QString utr, QString amount);

    Routine m_fetching;
};

// A crypto deposit order, and where to pay it.
class QRCodeScanner : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, ordering)
    SHOWN(QString, payAddress)
    SHOWN(QString, payAmount)
    SHOWN(QString, coinType)

public:
    explicit QRCodeScanner(Controller *owner) : Controller(owner) {}

    Q_INVOKABLE void placeOrder(const QString &coins);

private:
    Routine placeOrderRequest(QString coins);
};

} // namespace account
