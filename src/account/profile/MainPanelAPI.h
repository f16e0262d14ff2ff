#pragma once

#include "account/lists/Histories.h"
#include "account/profile/Avatars.h"
#include "account/profile/Form.h"
#include "account/profile/PhotoSources.h"

namespace account {

// The profile panel: the pages "details", "bank", "kyc", "password" and "picture", and the histories.
class MainPanelAPI : public account::Histories
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN_PART(account::Form, details)
    SHOWN_PART(account::Form, bank)
    SHOWN_PART(account::Form, kyc)
    SHOWN_PART(account::Form, password)
    SHOWN_PART(account::AvatarGrid, avatars)
    SHOWN_PART(account::GalleryUpload, gallery)
    SHOWN_PART(account::ImageCaptureAndUpload, camera)

public:
    explicit MainPanelAPI(const Services &services);

    // A tap on the player's picture opens the ways to change it, and a second one puts them away.
    Q_INVOKABLE void onProfileSet() { showPage(page() == "picture" ? "details" : "picture"); }

private:
    void enter(const QString &page) override;
    void fillTheDetails();

    UiControl m_passbook{this, "passbook_img"};
    UiControl m_aadhaar{this, "aadhar_img"};
    UiControl m_pan{this, "pan_img"};
    Form m_details{this, profilePanelForms().profile};
    Form m_bank{this, profilePanelForms().bank, {&m_passbook}};
    Form m_kyc{this, profilePanelForms().kyc, {&m_aadhaar, &m_pan}};
    Form m_password{this, profilePanelForms().password};
    SelectAvatar m_avatars{this};
    GalleryUpload m_gallery{this};
    ImageCaptureAndUpload m_camera{this};
};

} // namespace account
