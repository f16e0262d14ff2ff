/*
 * Answers login and profile requests from the player accounts and serves the pictures that the
 * answers name. Both requests end in the same profileOf() answer: login finds the player by mobile
 * number and password, the profile fetch by id and token. The token in the user row is the one
 * that later requests must send back.
 */
#include "core/Profiles.h"

#include "core/Art.h"

namespace practice {

namespace {

// A record that is not filled in becomes an array without rows, not an array with one blank row.
QJsonArray optionalRow(const QJsonObject &row)
{
    return row.isEmpty() ? QJsonArray() : QJsonArray{row};
}

QJsonObject userRow(const Player &player)
{
    QJsonObject row{
        {"id", player.id},
        {"name", player.name},
        {"mobile", player.mobile},
        {"profile_pic", player.picture},
        {"referral_code", "GH" + player.id},
        {"wallet", money(player.wallet())},
        {"winning_wallet", money(player.wallet())},
        {"unutilized_wallet", "0"},
        {"bonus_wallet", "0"},
        {"token", player.token},
        {"fcm", ""},
        {"app_version", "1"},
    };
    // Comes last, so a detail with the same key as a member above replaces it.
    for (const QString &key : player.details.keys())
        row.insert(key, player.details[key]);
    return row;
}

QJsonObject profileOf(const Player &player)
{
    QJsonArray avatars;
    for (int i = 1; i <= avatarCount; ++i)
        avatars.append(QString("avatar%1.png").arg(i));
    QJsonArray banners;
    for (int i = 1; i <= bannerCount; ++i)
        banners.append(QJsonObject{{"id", QString::number(i)}, {"banner", QString("banner%1.png").arg(i)}});

    return success({
        {"user_data", QJsonArray{userRow(player)}},
        {"user_kyc", optionalRow(player.kyc)},
        {"user_bank_details", optionalRow(player.bank)},
        {"avatar", avatars},
        {"app_banner", banners},
        {"notification_image", noticeBanner},
        {"setting",
         QJsonObject{
             {"contact_us", "<p>This is the practice server. There is nobody to write to.</p>"},
             {"terms", "<p>Play money only. Nothing here can be bought or paid out.</p>"},
             {"privacy_policy", "<p>Everything is kept in memory and is gone when the server stops.</p>"},
             {"help_support", "<p>Pick a game on the home page and play.</p>"},
             {"share_text", "Play with me on Gamehall. My code:"},
             {"referral_link", "https://gamehall.example/join"},
         }},
    });
}

} // namespace

void serveProfiles(Server &server)
{
    server.post("api/User/login", [&server](const Json &form) {
        // An unknown number and a wrong password get the same answer.
        const Player *player = server.accounts.byMobile(form.text("mobile"));
        return player && player->password == form.text("password")
                   ? profileOf(*player)
                   : refusal("Wrong mobile number or password");
    });
    server.post("api/User/profile", [&server](const Json &form) {
        const Player *player = server.accounts.authenticate(form.text("id"), form.text("token"));
        return player ? profileOf(*player) : invalidUser();
    });
    server.get("data/post/", [&server](const QString &name) {
        // An uploaded picture goes before a drawn one. Without an upload the name decides: one
        // that starts with "place" gets a place picture, any other an avatar.
        return server.uploads.value(name, name.startsWith("place") ? placePng(name) : avatarPng(name));
    });
    server.get("uploads/banner/", bannerPng);
}

StandIn standIn(int index)
{
    static const QStringList names = {"Asha", "Ravi",  "Meera", "Kabir",  "Zoya", "Dev",
                                      "Isha", "Arjun", "Tara",  "Nikhil", "Priya"};
    return {QString::number(9001 + index), names[index % names.size()],
            QString("avatar%1.png").arg(2 + index % (avatarCount - 1))};
}

} // namespace practice
