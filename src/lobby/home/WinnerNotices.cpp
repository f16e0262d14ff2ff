#include "lobby/home/WinnerNotices.h"

#include "app/Amounts.h"
#include "app/Router.h"
#include "app/SpriteManager.h"
#include "platform/Random.h"

namespace lobby {

namespace {

struct notificationUserList {
    int code = 0;
    QList<NotificationUser> list;

    static notificationUserList read(const Json &json)
    {
        return {json.integer("code"), json.list<NotificationUser>("List")};
    }
};

// Any entry but the last, unless that is the only one.
template <typename T>
T draw(Random &random, const QList<T> &entries)
{
    return entries[random.range(0, entries.size() - 1)];
}

} // namespace

WinnerNotices::WinnerNotices(Controller *owner, const MainController &main) : Controller(owner), m_main(main)
{
    getRandomNotifications();
}

void WinnerNotices::play()
{
    router().load(m_scene);
}

Routine WinnerNotices::getRandomNotifications()
{
    const auto reply = co_await post<notificationUserList>("api/User/randomBoatUsers", identity());
    if (!reply)
        co_return;
    if (SpriteManager &faces = services().sprites; faces.sprites().isEmpty()) {
        for (const NotificationUser &user : reply->list)
            faces.downloadAndStoreSprite(configuration().profileImage(user.avatar));
    }
    if (reply->code != ReplyCode::Ok || reply->list.isEmpty())
        co_return;

    while (true) {
        if (const QList<Tile> games = m_main.sceneTiles(); !games.isEmpty()) {
            const NotificationUser user = draw(random(), reply->list);
            showNotification(user, draw(random(), games));
        }
        co_await wait(5s);
    }
}

Routine WinnerNotices::showNotification(NotificationUser user, Tile game)
{
    const QImage face = co_await services().pictures.download(configuration().profileImage(user.avatar));
    if (face.isNull())
        co_return;
    m_avatar = face;
    m_name = user.name;
    m_amount = formatNumber(user.coin);
    m_game = game.title;
    m_scene = tileAction(game.index)->screen;
    m_shown = true;
    co_await wait(4s);
    m_shown = false;
}

} // namespace lobby
