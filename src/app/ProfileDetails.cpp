/*
 * Fetches the player's profile and picture and passes the results to the shared session. Each
 * picture goes through ownPicture(), which applies it only if the gate is still open.
 * postUserProfile() keeps the whole reply and may start a download, while refreshWallet() takes
 * over the wallet figures alone.
 */
#include "app/ProfileDetails.h"

namespace Profile {

namespace {
constexpr int rouletteTile = 3;
}

ProfileDetails::ProfileDetails(Clock &clock, const Configuration &configuration, Api &api, Pictures &pictures,
                               Session &session)
    : Scope(clock), m_configuration(configuration), m_api(api), m_pictures(pictures), m_session(session)
{}

void ProfileDetails::startScene()
{
    // Comes before the reset, so that a download begun in the previous scene cannot put its
    // picture into the new one.
    stopRoutines();
    m_sprite = QImage();
    isProfileImage = true;
    countImage = 0;
    profileApi = {};
}

Routine ProfileDetails::downloadImage(QString name)
{
    co_await ownPicture(name);
}

Task<QImage> ProfileDetails::ownPicture(QString name)
{
    const QImage picture = co_await m_pictures.download(m_configuration.profileImage(name));
    // The gate is read after the wait, because another download may have closed it meanwhile. A
    // null picture leaves the present sprite as it is.
    if (picture.isNull() || !isProfileImage)
        co_return QImage();
    m_sprite = picture;
    co_return picture;
}

Routine ProfileDetails::downloadBudgetedImage(QString name)
{
    // Compared before it is decremented: from 1, the first applied picture leaves 0 and an open
    // gate, and the second closes the gate. A null result does not count.
    if (!(co_await ownPicture(name)).isNull() && countImage-- == 0)
        isProfileImage = false;
}

Routine ProfileDetails::postUserProfile()
{
    const auto reply = co_await fetchProfile();
    if (!reply || reply->userData.isEmpty())
        co_return;

    profileApi = *reply;
    const UserDatum &user = profileApi.userData.first();
    if (isProfileImage && reply->code == ReplyCode::Ok && m_session.betPlaceIndex != -1) {
        m_session.imgId = m_session.profilePic = user.profilePic;
        downloadBudgetedImage(user.profilePic);
    }
    if (m_session.betPlaceIndex == rouletteTile) {
        m_session.wallet = user.wallet;
        m_session.winningWallet = user.winningWallet;
    }
    emit m_session.changed();
}

Routine ProfileDetails::refreshWallet()
{
    const auto reply = co_await fetchProfile();
    // Any code but Ok leaves all four figures as they were.
    if (!reply || reply->code != ReplyCode::Ok || reply->userData.isEmpty())
        co_return;

    const UserDatum &user = reply->userData.first();
    m_session.bonusWallet = user.bonusWallet;
    m_session.winningWallet = user.winningWallet;
    m_session.unutilizedWallet = user.unutilizedWallet;
    // Comes last because it emits changed(), which then covers the three figures set above too.
    m_session.setWallet(user.wallet);
}

Pending<Reply<newLogInOutputs>> ProfileDetails::fetchProfile() const
{
    return m_api.post<newLogInOutputs>("api/User/profile", {{"fcm", m_session.fcm},
                                                            {"app_version", m_session.appVersion},
                                                            {"id", m_session.id},
                                                            {"token", m_session.token}});
}

} // namespace Profile
