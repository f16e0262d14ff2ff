/*
 * Copies server replies into the session and tells the screens with changed(). Both copy functions
 * test for a user row before they write, so a reply without one changes nothing.
 */
#include "app/Session.h"

#include "app/ProfileReply.h"

namespace Darirura {

bool Manager::copyUser(const newLogInOutputs &reply)
{
    if (reply.userData.isEmpty())
        return false;
    const Profile::UserDatum &user = reply.userData.first();
    name = user.name;
    id = user.id;
    wallet = user.wallet;
    bonusWallet = user.bonusWallet;
    winningWallet = user.winningWallet;
    unutilizedWallet = user.unutilizedWallet;
    token = user.token;
    imgId = profilePic = user.profilePic;
    fcm = user.fcm;
    appVersion = user.appVersion;
    emit changed();
    return true;
}

bool Manager::copyProfile(const newLogInOutputs &reply)
{
    if (reply.userData.isEmpty())
        return false;
    // Without a bank row the earlier file name stays, and the same holds for the KYC pictures
    // below.
    if (!reply.userBankDetails.isEmpty())
        passbookImg = reply.userBankDetails.first().passbookImg;
    if (!reply.userKyc.isEmpty()) {
        adharCardImg = reply.userKyc.first().aadharImg;
        panImg = reply.userKyc.first().panImg;
    }
    mobile = reply.userData.first().mobile;
    avatars = reply.avatar;
    // Comes last, so that its changed() also covers the fields set above.
    return copyUser(reply);
}

void Manager::setWallet(const QString &amount)
{
    wallet = amount;
    emit changed();
}

void Manager::forgetAccount()
{
    // Assigns the Account base alone: Manager's own members, such as tokenLogIn and currency,
    // survive a logout.
    static_cast<Account &>(*this) = {};
    emit changed();
}

} // namespace Darirura
