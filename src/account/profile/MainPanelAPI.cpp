#include "account/profile/MainPanelAPI.h"

#include "app/ProfileDetails.h"

namespace account {

MainPanelAPI::MainPanelAPI(const Services &services) : Histories(services, "details")
{
    connect(&m_gallery, &Uploader::pictureAccepted, this, &MainPanelAPI::showPicture);
    connect(&m_camera, &Uploader::pictureAccepted, this, &MainPanelAPI::showPicture);
    fillTheDetails();
}

void MainPanelAPI::enter(const QString &page)
{
    if (page != "picture")
        m_camera.stopCamera();
    Histories::enter(page);
}

// The session has the latest edits; the last profile reply has what was saved on earlier days.
void MainPanelAPI::fillTheDetails()
{
    const Profile::UserDatum saved = services().profile.profileApi.userData.value(0);
    m_details.fillIfEmpty("name", saved.name);
    m_details.fillIfEmpty("bank_detail", saved.bankDetail);
    m_details.fillIfEmpty("adhar_card", saved.adharCard);
    m_details.fillIfEmpty("upi", saved.upi);
}

} // namespace account
