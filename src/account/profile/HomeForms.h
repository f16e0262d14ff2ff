#pragma once

#include "account/AccountScreen.h"
#include "account/profile/Avatars.h"
#include "account/profile/Form.h"
#include "account/profile/PhotoSources.h"

namespace account {

// The home page's account forms: the pages "details", "bank", "kyc" and "password".
class HomeForms : public account::AccountScreen
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(account::Form, details)
    SHOWN_PART(account::Form, bank)
    SHOWN_PART(account::Form, kyc)
    SHOWN_PART(account::Form, password)
    SHOWN_PART(account::AvatarSelect, avatars)
    SHOWN_PART(account::GalleryUpload, gallery)
    SHOWN(QString, avatarNotice) // empty while hidden

public:
    explicit HomeForms(const Services &services);

private:
    void enter(const QString &page) override;
    void onAvatarUpdatedSuccess(const QImage &picture);

    // Its pictures are chosen in the profile panel; here they are what the session has on file.
    OnFile m_passbook{this, "passbook_img"};
    OnFile m_aadhaar{this, "aadhar_img"};
    OnFile m_pan{this, "pan_img"};
    Form m_details{this, homePageForms().profile};
    Form m_bank{this, homePageForms().bank, {&m_passbook}};
    Form m_kyc{this, homePageForms().kyc, {&m_aadhaar, &m_pan}};
    Form m_password{this, homePageForms().password};
    AvatarSelect m_avatars{this};
    GalleryUpload m_gallery{this};
    Routine m_notice;
};

} // namespace account
