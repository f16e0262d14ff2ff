#include "account/profile/Avatars.h"

#include "app/ProfileDetails.h"
#include "platform/Preferences.h"
#include "platform/Worker.h"

namespace account {

namespace {
const QString storedPicture = "ProfileImage";
}

void AvatarGrid::open()
{
    m_names = session().avatars;
    QList<QUrl> addresses;
    for (const QString &name : m_names)
        addresses.append(configuration().profileImage(name));
    m_addresses = addresses;
    m_shown = true;
}

void AvatarGrid::choose(int index)
{
    m_preselection.stop();
    m_chosen = index;
}

void AvatarGrid::confirm()
{
    if (*m_chosen >= 0 && *m_chosen < m_names.size())
        send(m_names[*m_chosen]).keep();
}

void SelectAvatar::open()
{
    AvatarGrid::open();
    m_preselection = after(200ms, [this] { m_chosen = 0; });
}

Routine SelectAvatar::send(QString name)
{
    const auto reply = co_await post<MessageReply>(
        "api/user/update_profile",
        identity() + Fields{{"name", session().name}, {"mobile", session().mobile}, {"avatar", name}});
    if (!reply || reply->code != ReplyCode::Ok)
        co_return;

    close();
    Profile::ProfileDetails &profile = services().profile;
    profile.isProfileImage = true;
    profile.countImage = 1;
    profile.postUserProfile();
}

void AvatarSelect::open()
{
    m_picture =
        QImage::fromData(QByteArray::fromBase64(services().preferences.text(storedPicture).toLatin1()));
    AvatarGrid::open();
}

Routine AvatarSelect::send(QString name)
{
    const QImage avatar = co_await services().pictures.download(configuration().profileImage(name));
    const Photo photo = co_await offThread([avatar] { return Photo::of(avatar); });
    if (photo.isEmpty())
        co_return toast("That avatar could not be loaded");

    services().preferences.set(storedPicture, photo.base64);
    m_picture = photo.preview;
    after(1200ms, [this] { close(); });
    co_await uploadProfilePicture(photo);
}

} // namespace account
