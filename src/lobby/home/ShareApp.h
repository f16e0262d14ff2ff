#pragma once

#include "app/Controller.h"

namespace lobby {

// Hands an invitation with the player's referral code to another app.
class ShareApp : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString invitation READ invitation NOTIFY invitationChanged)

public:
    explicit ShareApp(Controller *owner);

    QString invitation() const;

    Q_INVOKABLE void shareLinkViaWhatsApp();
    Q_INVOKABLE void shareLinkViaFacebook();
    Q_INVOKABLE void shareLinkViaEmail();

signals:
    void invitationChanged();

private:
    void openLink(const QByteArray &address, const Fields &query);
};

} // namespace lobby
