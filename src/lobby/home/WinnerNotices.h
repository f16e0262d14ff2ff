#pragma once

#include "lobby/home/MainController.h"

#include <QImage>

namespace lobby {

struct NotificationUser {
    QString name, coin, avatar;

    static NotificationUser read(const Json &json)
    {
        return {json.text("name"), json.text("coin"), json.text("avatar")};
    }
};

// The stream of simulated winners. Their faces also fill the pool that the live games draw on.
class WinnerNotices : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(bool, shown)
    SHOWN(QString, name)
    SHOWN(QString, amount)
    SHOWN(QString, game)
    SHOWN(QImage, avatar)

public:
    WinnerNotices(Controller *owner, const MainController &main);

    Q_INVOKABLE void play();

private:
    Routine getRandomNotifications();
    Routine showNotification(NotificationUser user, Tile game);

    const MainController &m_main;
    QString m_scene;
};

} // namespace lobby
