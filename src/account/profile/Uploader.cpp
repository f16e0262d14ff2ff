#include "account/profile/Uploader.h"

#include "app/ProfileDetails.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Worker.h"

namespace account {

Task<QString> Uploader::chooseFile()
{
    // Newer phones open their picker without the permission, so the pick does not wait for it.
    m_storagePermission =
        device().requestPermission(Device::Permission::Storage, [](Device::Consent consent) {
            if (consent == Device::Consent::MayAskAgain)
                Log::check("Permission should be asked");
            else if (consent == Device::Consent::Refused)
                Log::check("Permission denied");
        });
    co_return co_await Pending<QString>([this](auto deliver) { return device().pickFromGallery(deliver); });
}

Task<Photo> Uploader::readPhoto(QString path)
{
    const Photo photo = co_await offThread([path] { return Photo::fromFile(path); });
    if (photo.isEmpty())
        toast("That file could not be read as a picture");
    co_return photo;
}

Task<Reply<MessageReply>> Uploader::upload(Endpoint endpoint, Fields fields)
{
    const QByteArray form = co_await offThread([fields] { return toForm(fields); });
    co_return co_await services().api.postForm<MessageReply>(endpoint, form);
}

Task<bool> Uploader::uploadAndRefresh(Endpoint endpoint, Fields fields)
{
    const auto reply = co_await upload(endpoint, fields);
    if (!reply)
        co_return false;
    if (reply->code != ReplyCode::Ok)
        toast(reply->message);
    refreshSession().keep();
    co_return reply->code == ReplyCode::Ok;
}

Task<bool> Uploader::uploadProfilePicture(Photo photo)
{
    const Fields picture{
        {"name", session().name}, {"mobile", session().mobile}, {"profile_pic", photo.base64}};
    const bool accepted = co_await uploadAndRefresh("api/user/update_profile", identity() + picture);
    if (accepted)
        emit pictureAccepted(photo.preview);
    co_return accepted;
}

Routine Uploader::refreshSession()
{
    auto reply = co_await fetchProfile();
    if (!reply || reply->code != ReplyCode::Ok || reply->userData.isEmpty())
        co_return;

    // The stored login holds, whatever the row says.
    Profile::UserDatum &user = reply->userData.first();
    user.token = services().preferences.text("Mytoken");
    user.mobile = services().preferences.text("Mymobile");

    if (user.profilePic != session().profilePic) {
        services().profile.isProfileImage = true;
        services().profile.downloadImage(user.profilePic);
    }
    session().copyProfile(*reply);
}

} // namespace account
