/*
 * Keeps the player's name, id, wallet and picture in step with the session for the account panels.
 * Each session change runs showPlayer(), which downloads the picture only if its name is new.
 */
#include "account/AccountScreen.h"

#include "app/ProfileDetails.h"

namespace account {

AccountScreen::AccountScreen(const Services &services) : Controller(services)
{
    m_picture = services.profile.sprite(); // the last own picture that the gate let through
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
    // A null picture leaves the last one on show.
    if (!picture.isNull())
        m_picture = picture;
}

void AccountScreen::showPlayer()
{
    m_playerName = session().name;
    m_playerId = session().id;
    m_wallet = session().wallet;
    // exchange() stores the new name and returns the old one, so a change of the wallet alone
    // starts no download.
    if (std::exchange(m_pictureName, session().imgId) != session().imgId) {
        // Stopped first, so that a slow earlier download cannot overwrite the newer picture.
        m_download.stop();
        m_download = showOwnPicture(m_pictureName);
    }
}

// The name is taken by value because the coroutine may go on after the caller's text has changed.
Routine AccountScreen::showOwnPicture(QString name)
{
    showPicture(co_await services().profile.ownPicture(name));
}

} // namespace account
