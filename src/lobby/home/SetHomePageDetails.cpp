#include "lobby/home/SetHomePageDetails.h"

#include "app/Amounts.h"
#include "app/ProfileDetails.h"
#include "platform/Device.h"

#include <QRegularExpression>

namespace lobby {

namespace {

// What only the home page takes from a profile reply.
void copyDetails(Session &session, const newLogInOutputs &reply)
{
    const Profile::UserDatum &user = reply.userData.first();
    session.referralCode = user.referralCode;
    session.email = user.email;
    session.notificationBanner = reply.notificationImage;
    session.appBanner = reply.appBanner;
    session.shareText = reply.setting.shareText;
    session.referralLink = reply.setting.referralLink;

    if (!reply.userBankDetails.isEmpty()) {
        const Profile::UserBankDetail &bank = reply.userBankDetails.first();
        session.bankName = bank.bankName;
        session.ifscCode = bank.ifscCode;
        session.accHolderName = bank.accHolderName;
        session.accNo = bank.accNo;
    }
    if (!reply.userKyc.isEmpty()) {
        const Profile::UserKyc &kyc = reply.userKyc.first();
        session.adharCardNo = kyc.aadharNo;
        session.panNo = kyc.panNo;
        session.panImg = kyc.panImg;
        session.upiId = user.upi;
    }
}

QStringList infoTextsOf(const Profile::Setting &setting)
{
    static const QRegularExpression paragraphTag("</?p>", QRegularExpression::CaseInsensitiveOption);
    QStringList texts{setting.helpSupport, setting.contactUs, setting.terms, setting.privacyPolicy};
    return texts.replaceInStrings(paragraphTag, QString());
}

} // namespace

SetHomePageDetails::SetHomePageDetails(Controller *owner) : Controller(owner)
{
    connect(&session(), &Session::changed, this, &SetHomePageDetails::showSession);
    connect(&m_bonus, &DailyRewards::paid, this, [this] { getProfileDetails(); });
    connect(&m_main, &MainController::panelChanged, this,
            [this] { m_banners.setScrolling(m_main.panel() == "Offers"); });

    audio().chooseMusic(Clip::LobbyMusic);
    getProfileDetails();
    showSession();
}

void SetHomePageDetails::openUpdateUrl()
{
    device().openLink(QUrl(configuration().baseUrl));
}

void SetHomePageDetails::showSession()
{
    m_userName = session().name;
    m_userId = session().id;
    m_mobile = services().preferences.text("Mymobile");
    m_wallet = walletForm(session().wallet).value_or(*m_wallet);
    m_shortWallet = formatNumber(session().wallet);
    m_picture = configuration().profileImage(session().imgId);
    m_notificationBanner = configuration().bannerImage(session().notificationBanner);
    m_banners.showStrip(session().appBanner);
}

Routine SetHomePageDetails::getProfileDetails()
{
    const Fields form{{"fcm", ""},
                      {"app_version", configuration().appVersion},
                      {"id", session().id},
                      {"token", session().token}};
    const auto reply = co_await post<newLogInOutputs>("api/User/profile", form);
    if (reply && !reply->userData.isEmpty())
        m_banners.onClone(reply->appBanner);
    if (!reply || reply->code != ReplyCode::Ok || !session().copyProfile(*reply))
        co_return;

    session().token = services().preferences.text("Mytoken");
    session().mobile = services().preferences.text("Mymobile");
    copyDetails(session(), *reply);
    services().profile.profileApi = *reply;
    m_infoTexts = infoTextsOf(reply->setting);
    emit session().changed();
}

} // namespace lobby
