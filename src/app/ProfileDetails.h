#pragma once

#include "app/Api.h"
#include "app/ProfileReply.h"
#include "platform/Pictures.h"
#include "platform/Shown.h"

#include <QtQml/qqmlregistration.h>

namespace Profile {

// The player's own picture in the present scene, behind a gate that says whether a download may still replace
// it. Every scene starts with the gate open and no picture.
class ProfileDetails : public QObject, public Scope
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one")
    SHOWN(QImage, sprite)

public:
    ProfileDetails(Clock &clock, const Configuration &configuration, Api &api, Pictures &pictures,
                   Session &session);

    void startScene();

    // Downloads the picture of that name into `sprite`, if the gate is open when it arrives.
    Routine downloadImage(QString name);
    // The same, for a screen that shows it too: the picture applied, or a null one.
    Task<QImage> ownPicture(QString name);
    // The same, counting down `countImage`; the download applied at 0 closes the gate.
    Routine downloadBudgetedImage(QString name);
    // Fetches the profile and shows its picture, as after an avatar upload.
    Routine postUserProfile();
    // Fetches the four wallet figures. It goes on when the panel that moved the money closes.
    Routine refreshWallet();

    bool isProfileImage = true;
    int countImage = 0;
    newLogInOutputs profileApi; // the last reply of postUserProfile() or of the home page's own fetch

private:
    Pending<Reply<newLogInOutputs>> fetchProfile() const;

    const Configuration &m_configuration;
    Api &m_api;
    Pictures &m_pictures;
    Session &m_session;
};

} // namespace Profile
