#include "account/profile/HomeForms.h"

namespace account {

HomeForms::HomeForms(const Services &services) : AccountScreen(services)
{
    for (Form *form : {&m_details, &m_bank, &m_kyc})
        connect(&session(), &Session::changed, form, &Form::followSession);
    connect(&m_avatars, &Uploader::pictureAccepted, this, &HomeForms::onAvatarUpdatedSuccess);
    connect(&m_gallery, &Uploader::pictureAccepted, this, [this](const QImage &picture) {
        showPicture(picture);
        toast("Successfuly Updated");
        m_avatars.close();
    });
    showPage("details");
}

void HomeForms::enter(const QString &)
{
    for (Form *form : {&m_details, &m_bank, &m_kyc})
        form->fillFromSession();
}

void HomeForms::onAvatarUpdatedSuccess(const QImage &picture)
{
    const QString notice = "Your avatar is updated";
    showPicture(picture);
    if (isViewClosed())
        return toast(notice); // the upload was answered after the player had closed the panel
    m_avatarNotice = notice;
    m_notice.stop();
    m_notice = after(4s, [this] { m_avatarNotice = QString(); });
}

} // namespace account
