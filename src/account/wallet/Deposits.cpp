#include "account/wallet/Deposits.h"

#include "account/wallet/Refusal.h"
#include "app/Amounts.h"
#include "app/ProfileDetails.h"
#include "platform/Log.h"

namespace account {

void AddCashManager::load()
{
    m_fetching.stop();
    m_fetching = getQr();
}

void AddCashManager::addCash(const QString &utr, const QString &amount)
{
    if (!*m_sending)
        deposit(utr, amount).keep(); // its thanks are shown wherever the player is by then
}

Routine AddCashManager::getQr()
{
    m_loading = true;
    if (const auto reply = co_await post<Json>("api/Plan/get_qr", identity())) {
        const QUrl address(reply->text("qr_image"));
        if (const QImage code = co_await services().pictures.download(address); !code.isNull())
            m_qrCodeImage = code;
        else
            Log::check("Error downloading image: no picture at " + address.path());
    }
    m_loading = false;
}

Routine AddCashManager::deposit(QString utr, QString amount)
{
    m_sending = true;
    const auto reply = co_await post<Json>(
        "api/Plan/addcash",
        {{"utr", utr}, {"user_id", session().id}, {"price", amount}, {"token", session().token}});
    m_sending = false;
    if (!reply)
        co_return;
    if (carriesRefusal(*reply))
        co_return toast(reply->text("message"), 4s);

    toast(reply->text("message") +
              ", Thank you for the purchase, our team will shortly add your amount into your wallet.",
          4s);
    services().profile.refreshWallet();
    leave();
}

void QRCodeScanner::placeOrder(const QString &coins)
{
    if (session().tokenLogIn.isEmpty())
        Log::check("Error: TokenLogIn is null.");
    else if (!*m_ordering)
        placeOrderRequest(coins);
}

Routine QRCodeScanner::placeOrderRequest(QString coins)
{
    m_payAddress = QString(); // an earlier order's address must not pass for this one's
    m_ordering = true;
    const auto order =
        co_await post<Json>("api/Plan/Place_Order_NowPayment", identity() + Fields{{"coin", coins}});
    m_ordering = false;
    if (!order)
        co_return Log::check("Error: " + describe(order.error));
    if (carriesRefusal(*order))
        co_return toast(order->text("message"));

    m_payAmount = formatDecimal(order->number("pay_amount"));
    m_coinType = order->text("coin_type");
    m_payAddress = order->text("pay_address");
}

} // namespace account
