#include "account/wallet/WithDrawalLogs.h"

#include "app/ProfileDetails.h"
#include "platform/Log.h"
#include "platform/Pictures.h"

namespace account {

WithDrawalLogs::WithDrawalLogs(const Services &services) : AccountScreen(services)
{
    connect(&session(), &Session::changed, this, &WithDrawalLogs::showWallets);
    showWallets();
    showPage("redeem");
}

void WithDrawalLogs::redeemClick(int index)
{
    const Redeem option = optionsRows().value(index);
    const auto winnings = parseNumber(session().winningWallet);
    const auto amount = parseNumber(option.amount);
    if (*m_withdrawing || !winnings || !amount)
        return;

    if (*winnings <= *amount)
        tell("Insufficient coin");
    else if (session().accNo.isEmpty() && session().upiId.isEmpty())
        tell("Please fill your bank details");
    else
        withdraw(option.id).keep(); // the server's answer is shown wherever the player is by then
}

void WithDrawalLogs::onOk()
{
    m_messageShown = false;
    showPage("log");
}

void WithDrawalLogs::enter(const QString &page)
{
    if (page == "log")
        return m_log.load();
    m_fetching.stop();
    m_fetching = fetchOptions();
}

void WithDrawalLogs::showWallets()
{
    m_bonusWallet = session().bonusWallet;
    m_winningWallet = session().winningWallet;
    m_unutilizedWallet = session().unutilizedWallet;
}

void WithDrawalLogs::tell(const QString &message)
{
    if (isViewClosed())
        return toast(message);
    m_message = message;
    m_messageShown = true;
}

Routine WithDrawalLogs::fetchOptions()
{
    m_loading = true;
    const auto reply = co_await post<Json>("api/Redeem/list", identity());
    m_loading = false;
    if (!reply)
        co_return;

    QList<Redeem> options;
    if (reply->integer("code") == ReplyCode::Ok) {
        for (const Json &option : (*reply)["List"].items()) {
            options.append({option.text("id"), option.text("title"), option.text("coin"),
                            option.text("amount"), configuration().dataRedeem(option.text("img"))});
        }
    }
    watchTilePictures(options);
    m_options.assign(options);
}

// Asked for before the tiles ask, so that each picture comes down once for both.
void WithDrawalLogs::watchTilePictures(const QList<Redeem> &options)
{
    m_tilePictures.clear();
    for (const Redeem &option : options) {
        if (option.picture.isEmpty())
            continue;
        m_tilePictures.push_back(
            services().pictures.fetch(option.picture, [path = option.picture.path()](const QImage &image) {
                if (image.isNull())
                    Log::check("Error: no picture at " + path);
            }));
    }
}

Routine WithDrawalLogs::withdraw(QString redeemId)
{
    m_withdrawing = true;
    const auto reply = co_await post<MessageReply>(
        "api/Redeem/Withdraw", identity() + Fields{{"mobile", session().mobile}, {"redeem_id", redeemId}});
    m_withdrawing = false;
    if (!reply)
        co_return;
    tell(reply->message);
    if (reply->code == ReplyCode::Ok)
        services().profile.refreshWallet();
}

} // namespace account
