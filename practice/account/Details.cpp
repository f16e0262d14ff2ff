/*
 * Serves the edits a player makes to their own record. Bank and KYC forms both go through
 * updateRow, which merges given texts and pictures into a stored JSON row, while the profile has
 * its own checks. Pictures arrive as base64 text inside the form, go into the server's shared
 * uploads, and are referred to by name from then on.
 */
#include "account/Details.h"

#include "core/Art.h"

namespace practice {

namespace {

// A picture field holds a new picture, or the name of one that is here already, or nothing.
std::optional<QString> pictureName(Server &server, const QString &field)
{
    // An empty result means that no picture was given, while nullopt means that the field held
    // something unusable. Callers must tell the two apart.
    if (field.isEmpty() || server.uploads.contains(field))
        return field;
    // By default fromBase64 skips invalid characters and reports no error, so the PNG signature is
    // what rejects other text.
    const QByteArray png = QByteArray::fromBase64(field.toLatin1());
    if (!png.startsWith("\x89PNG"))
        return std::nullopt;
    // The number comes from the size of the store, so the first upload into an empty one is
    // upload1.png. Names stay unique only while nothing is removed.
    const QString name = QString("upload%1.png").arg(server.uploads.size() + 1);
    server.uploads.insert(name, png);
    return name;
}

// Keys that the form lacks are skipped, so their stored values survive a partial edit.
void copyGiven(const Json &form, QJsonObject &row, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        if (form.has(key))
            row.insert(key, form.text(key));
    }
}

QJsonObject updateRow(Server &server, const Json &form, QJsonObject &row,
                      std::initializer_list<const char *> texts, std::initializer_list<const char *> pictures,
                      const QString &done)
{
    // All changes go into a copy that replaces the row only at the end, so a refused picture
    // leaves the stored row as it was.
    QJsonObject updated = row;
    copyGiven(form, updated, texts);
    for (const char *key : pictures) {
        const auto name = pictureName(server, form.text(key));
        if (!name)
            return refusal("That is not a PNG picture");
        updated.insert(key, *name);
    }
    row = updated;
    return answer(200, done);
}

QJsonObject updateProfile(Server &server, Player &player, const Json &form)
{
    const QString avatar = form.text("avatar");
    const auto uploaded = pictureName(server, form.text("profile_pic"));
    if (form.text("name").isEmpty())
        return refusal("A name is needed");
    // An avatar name counts only if avatarPng produces bytes for it.
    if (!uploaded || (!avatar.isEmpty() && avatarPng(avatar).isEmpty()))
        return refusal("That is not a picture");

    // The player is changed from here on, after the last refusal, so a rejected form leaves the
    // profile untouched.
    player.name = form.text("name");
    // With neither picture given the old one stays, and with both the avatar wins over the upload.
    if (!uploaded->isEmpty() || !avatar.isEmpty())
        player.picture = avatar.isEmpty() ? *uploaded : avatar;
    copyGiven(form, player.details, {"email", "upi", "adhar_card", "bank_detail"});
    return answer(200, "Profile updated");
}

} // namespace

void serveDetails(Server &server)
{
    // bind_front stores copies of its arguments, so std::ref is needed to pass the one Server by
    // reference.
    server.postForPlayer("api/user/update_profile", std::bind_front(updateProfile, std::ref(server)));
    server.postForPlayer("api/user/update_bank_details", [&server](Player &player, const Json &form) {
        return updateRow(server, form, player.bank, {"ifsc_code", "acc_holder_name", "bank_name", "acc_no"},
                         {"passbook_img"}, "Bank details updated");
    });
    server.postForPlayer("api/user/update_kyc", [&server](Player &player, const Json &form) {
        return updateRow(server, form, player.kyc, {"aadhar_no", "pan_no"}, {"aadhar_img", "pan_img"},
                         "Documents received");
    });
    server.postForPlayer("api/user/change_password", [](Player &player, const Json &form) {
        if (form.text("old_password") != player.password)
            return refusal("The old password is wrong");
        player.password = form.text("new_password");
        return answer(200, "Password changed");
    });
}

} // namespace practice
