#pragma once

#include "app/Controller.h"

#include <QImage>

namespace account {

// What every account panel has: the player in its top bar, and one of its pages on show.
class AccountScreen : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, page)
    SHOWN(QString, playerName)
    SHOWN(QString, playerId)
    SHOWN(QString, wallet)
    SHOWN(QImage, picture)

public:
    explicit AccountScreen(const Services &services);

    Q_INVOKABLE void showPage(const QString &page);

protected:
    // Also called when the page on show is chosen again.
    virtual void enter(const QString &page) = 0;
    void showPicture(const QImage &picture);

private:
    void showPlayer();
    Routine showOwnPicture(QString name);

    QString m_pictureName;
    Routine m_download;
};

} // namespace account
