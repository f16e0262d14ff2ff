#include "account/AccountScreen.h"

#include "platform/Pictures.h"

namespace account {

AccountScreen::AccountScreen(const Services &services) : Controller(services)
{
    connect(&session(), &Session::changed, this, &AccountScreen::showPlayer);
    showPlayer();
}

void AccountScreen::showPage(const QString &page)
{
    m_page = page;
    enter(page);
}

void AccountScreen::showPicture(const QImage &picture)
{
    if (!picture.isNull())
        m_picture = picture;
}

void AccountScreen::showPlayer()
{
    m_playerName = session().name;
    m_playerId = session().id;
    m_wallet = session().wallet;
    if (std::exchange(m_pictureName, session().imgId) != session().imgId) {
        m_download = services().pictures.fetch(configuration().profileImage(m_pictureName),
                                               [this](const QImage &picture) { showPicture(picture); });
    }
}

} // namespace account
