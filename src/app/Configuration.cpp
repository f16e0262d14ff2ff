#include "app/Configuration.h"

#include "BuildSettings.h"

#include <QStandardPaths>

namespace {

QString setting(const char *name, const QString &fallback = {})
{
    const QString value = qEnvironmentVariable(name, builtSettings.value(name));
    return value.isEmpty() ? fallback : value;
}

QString withoutTrailingSlash(QString address)
{
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

bool isServerAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.hasQuery() && !url.hasFragment();
}

} // namespace

Configuration Configuration::load()
{
    const QString api = withoutTrailingSlash(setting("GAMEHALL_API_URL"));
    QString socket = withoutTrailingSlash(setting("GAMEHALL_SOCKET_URL", api));
    if (socket.startsWith("ws")) // the socket server also takes HTTP posts
        socket.replace(0, 2, "http");

    return {
        .baseUrl = api.isEmpty() ? api : api + '/',
        .baseSocketUrl = socket,
        .tokenLoginHeader = setting("GAMEHALL_ACCESS_TOKEN"),
        .aviatorToken = setting("GAMEHALL_AVIATOR_TOKEN"),
        .activeGameUserId = setting("GAMEHALL_ACTIVE_GAME_USER_ID"),
        .activeGameToken = setting("GAMEHALL_ACTIVE_GAME_TOKEN"),
        .webSite = setting("GAMEHALL_WEB_SITE", api),
        .productName = setting("GAMEHALL_PRODUCT_NAME", "Gamehall"),
        .dataDir =
            setting("GAMEHALL_DATA_DIR", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        .appVersion = builtVersion,
    };
}

QString Configuration::problem() const
{
    if (baseUrl.isEmpty())
        return "GAMEHALL_API_URL is not set. Set it to the API server's address, or start with ./run.sh.";
    if (!isServerAddress(baseUrl))
        return "GAMEHALL_API_URL is not an http or https address.";
    if (!isServerAddress(baseSocketUrl))
        return "GAMEHALL_SOCKET_URL is not an http, https, ws or wss address.";
    return {};
}

QUrl Configuration::picture(const char *folder, const QString &name) const
{
    return name.isEmpty() ? QUrl() : QUrl(baseUrl + folder + name);
}
