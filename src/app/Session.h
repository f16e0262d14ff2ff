#pragma once

#include <QObject>
#include <QStringList>

struct newLogInOutputs;

namespace Darirura {

// What logout forgets.
struct Account {
    QString name;
    QString id;
    QString mobile;
    QString token;
    QString password; // only between the sign-up button and its accepted registration
    QString fcm;
    QString appVersion;

    // Decimal text, as the server sent it.
    QString wallet;
    QString bonusWallet;
    QString winningWallet;
    QString unutilizedWallet;

    QString profilePic;
    QString imgId;

    QString bankName;
    QString ifscCode;
    QString accHolderName;
    QString accNo;
    QString bankDetailField;
    QString upiId;
    QString adharCardNo;
    QString panNo;

    // File names on the server.
    QString passbookImg;
    QString adharCardImg;
    QString panImg;
};

// The session: who is logged in, and the server's settings for them. Never written to disk.
// Whoever changes something that a screen shows emits changed().
class Manager : public QObject, public Account
{
    Q_OBJECT

public:
    // The members that login and every profile fetch share. False, changing nothing, without a user row.
    bool copyUser(const newLogInOutputs &reply);
    // copyUser(), and the mobile number, document pictures and stock avatars of a profile fetch.
    bool copyProfile(const newLogInOutputs &reply);
    void setWallet(const QString &amount);
    void forgetAccount();

    QString tokenLogIn; // the access token
    QString email;
    QString referralCode;
    QString referral; // typed at sign-up
    QString otpId;
    QString planId;
    QString currency = "usdt";
    QString shareText;
    QString referralLink;
    QString notificationBanner;
    QStringList appBanner;
    QStringList avatars;
    int betPlaceIndex = 0;

signals:
    void changed();
};

} // namespace Darirura

using Session = Darirura::Manager;
