/*
 * Holds a login or profile reply as plain values, each type built by its own static read(). The
 * user, KYC and bank rows are lists that may be empty, so a caller tests isEmpty() before it takes
 * first(), as the session does.
 */
#pragma once

#include "platform/Json.h"

namespace Profile {

struct UserDatum {
    QString id, name, mobile, email, upi, bankDetail, adharCard, profilePic, referralCode;
    // Amounts stay text, so a calculation has to convert them first.
    QString wallet, unutilizedWallet, winningWallet, bonusWallet;
    QString fcm, token, appVersion;

    static UserDatum read(const Json &json);
};

struct UserKyc {
    QString panNo, panImg, aadharNo, aadharImg;

    static UserKyc read(const Json &json);
};

struct UserBankDetail {
    QString bankName, ifscCode, accHolderName, accNo, passbookImg;

    static UserBankDetail read(const Json &json);
};

struct Setting {
    QString contactUs, terms, privacyPolicy, helpSupport, shareText, referralLink;

    static Setting read(const Json &json);
};

} // namespace Profile

// The reply of login and of every profile fetch.
struct newLogInOutputs {
    // Compared with the ReplyCode values.
    int code = 0;
    QString message;
    QList<Profile::UserDatum> userData;
    QList<Profile::UserKyc> userKyc;
    QList<Profile::UserBankDetail> userBankDetails;
    QStringList avatar;
    Profile::Setting setting;
    QString notificationImage;
    QStringList appBanner;

    static newLogInOutputs read(const Json &json);
};
