#pragma once

#include <QUrl>

// The settings of a build: CMake cache variables, each overridden by the environment variable of its name.
struct Configuration {
    QString baseUrl;          // GAMEHALL_API_URL, ending in "/"
    QString baseSocketUrl;    // GAMEHALL_SOCKET_URL, without a trailing "/"; the API server if unset
    QString tokenLoginHeader; // GAMEHALL_ACCESS_TOKEN
    QString aviatorToken;     // GAMEHALL_AVIATOR_TOKEN
    QString
        activeGameUserId;    // GAMEHALL_ACTIVE_GAME_USER_ID: the account that the in-lobby table watches with
    QString activeGameToken; // GAMEHALL_ACTIVE_GAME_TOKEN
    QString webSite;         // GAMEHALL_WEB_SITE; the API server if unset
    QString productName;     // GAMEHALL_PRODUCT_NAME
    QString dataDir;         // GAMEHALL_DATA_DIR: preferences and the picture cache
    QString appVersion;

    static Configuration load();

    // What stops the client from starting with these settings; empty if nothing does.
    QString problem() const;

    // Picture addresses by file name. No name gives no address.
    QUrl profileImage(const QString &name) const { return picture("data/post/", name); }
    QUrl bannerImage(const QString &name) const { return picture("uploads/banner/", name); }
    QUrl dataRedeem(const QString &name) const { return picture("data/Redeem/", name); }

private:
    QUrl picture(const char *folder, const QString &name) const;
};
