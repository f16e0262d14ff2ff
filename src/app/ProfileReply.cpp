/*
 * Maps the JSON of a login or profile reply to plain structs. newLogInOutputs::read() is the way
 * in: it takes the user, KYC and bank rows as typed lists, whose types each have a read() for one
 * row, and hands the "setting" object to Setting::read(). Apart from the integer code, values are
 * taken over as text.
 */
#include "app/ProfileReply.h"

namespace Profile {

// The keys follow the server's spelling, which varies: this row has "adhar_card", while UserKyc
// reads "aadhar_no" and "aadhar_img".
UserDatum UserDatum::read(const Json &json)
{
    // Designated initializers must follow the order of declaration, so a new field goes into the
    // same place here and in the struct.
    return {
        .id = json.text("id"),
        .name = json.text("name"),
        .mobile = json.text("mobile"),
        .email = json.text("email"),
        .upi = json.text("upi"),
        .bankDetail = json.text("bank_detail"),
        .adharCard = json.text("adhar_card"),
        .profilePic = json.text("profile_pic"),
        .referralCode = json.text("referral_code"),
        .wallet = json.text("wallet"),
        .unutilizedWallet = json.text("unutilized_wallet"),
        .winningWallet = json.text("winning_wallet"),
        .bonusWallet = json.text("bonus_wallet"),
        .fcm = json.text("fcm"),
        .token = json.text("token"),
        .appVersion = json.text("app_version"),
    };
}

UserKyc UserKyc::read(const Json &json)
{
    return {
        .panNo = json.text("pan_no"),
        .panImg = json.text("pan_img"),
        .aadharNo = json.text("aadhar_no"),
        .aadharImg = json.text("aadhar_img"),
    };
}

// Of this row, Manager::copyProfile() takes over only passbookImg.
UserBankDetail UserBankDetail::read(const Json &json)
{
    return {
        .bankName = json.text("bank_name"),
        .ifscCode = json.text("ifsc_code"),
        .accHolderName = json.text("acc_holder_name"),
        .accNo = json.text("acc_no"),
        .passbookImg = json.text("passbook_img"),
    };
}

Setting Setting::read(const Json &json)
{
    return {
        .contactUs = json.text("contact_us"),
        .terms = json.text("terms"),
        .privacyPolicy = json.text("privacy_policy"),
        .helpSupport = json.text("help_support"),
        .shareText = json.text("share_text"),
        .referralLink = json.text("referral_link"),
    };
}

} // namespace Profile

newLogInOutputs newLogInOutputs::read(const Json &json)
{
    // The banners come as objects and are flattened here: [{"banner": "a.png"}, {"banner":
    // "b.png"}] becomes "a.png", "b.png". The avatars below are read as a plain list of texts.
    QStringList banners;
    for (const Json &row : json["app_banner"].items())
        banners.append(row.text("banner"));

    return {
        .code = json.integer("code"),
        .message = json.text("message"),
        .userData = json.list<Profile::UserDatum>("user_data"),
        .userKyc = json.list<Profile::UserKyc>("user_kyc"),
        .userBankDetails = json.list<Profile::UserBankDetail>("user_bank_details"),
        .avatar = json.texts("avatar"),
        .setting = Profile::Setting::read(json["setting"]),
        .notificationImage = json.text("notification_image"),
        .appBanner = banners,
    };
}
