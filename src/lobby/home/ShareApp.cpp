#include "lobby/home/ShareApp.h"

#include "platform/Device.h"

namespace lobby {

ShareApp::ShareApp(Controller *owner) : Controller(owner)
{
    connect(&session(), &Session::changed, this, &ShareApp::invitationChanged);
}

QString ShareApp::invitation() const
{
    return session().shareText + ' ' + session().referralCode + '\n' + session().referralLink;
}

void ShareApp::shareLinkViaWhatsApp()
{
    openLink("https://api.whatsapp.com/send", {{"text", invitation()}});
}

void ShareApp::shareLinkViaFacebook()
{
    openLink("https://www.facebook.com/sharer/sharer.php",
             {{"u", configuration().baseUrl}, {"quote", invitation()}});
}

void ShareApp::shareLinkViaEmail()
{
    openLink("mailto:", {{"subject", "Check out this app!"}, {"body", invitation()}});
}

void ShareApp::openLink(const QByteArray &address, const Fields &query)
{
    device().openLink(QUrl::fromEncoded(address + '?' + toForm(query)));
}

} // namespace lobby
