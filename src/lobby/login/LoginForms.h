/*
 * Holds the state of the account pages for QML: the page that is up, the message texts and the
 * mobile number for the one-time password. QML turns the pages through show and calls the other
 * invokable methods with what was typed; forgotPassword passes it straight to a coroutine.
 * Outcomes leave the class by two signals.
 */
#pragma once

#include "app/Controller.h"

namespace lobby {

// Login, sign-up with its one-time password, and the forgotten password.
class LoginForms : public Controller
{
    Q_OBJECT
    QML_CONTROLLER

public:
    enum Page { Login, SignUp, Otp, Forgot };
    Q_ENUM(Page)

private:
    SHOWN(lobby::LoginForms::Page, page, Login)
    SHOWN(QString, loginMessage)
    SHOWN(QString, signUpMessage)
    SHOWN(QString, otpMessage)
    SHOWN(QString, otpMobile)

public:
    explicit LoginForms(Controller *owner) : Controller(owner) {}

    // Only the page changes here; the messages keep their text. The type is spelled with its
    // namespaces because Qt's meta-object compiler compares type names as written.
    Q_INVOKABLE void show(lobby::LoginForms::Page page) { m_page = page; }
    Q_INVOKABLE void logIn(const QString &mobile, const QString &password);
    Q_INVOKABLE void signUp(const QString &name, const QString &mobile, const QString &password,
                            const QString &referral);
    Q_INVOKABLE void verify(const QString &otp);
    Q_INVOKABLE void forgotPassword(const QString &mobile) { postForgotPassword(mobile); }

    void showRefusal(int code, const QString &message);

signals:
    // The session holds the player.
    void loggedIn();
    void registered(const QString &userId, const QString &token);

private:
    // The strings come by value, since a suspended coroutine may outlive what a reference names.
    Routine postLogin(QString mobile, QString password);
    Routine postOtpRequest();
    Routine postRegistration(QString otp);
    Routine postForgotPassword(QString mobile);
    void complain(Shown<QString> &area, const QString &text);
};

} // namespace lobby
