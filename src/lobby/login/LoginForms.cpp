#include "lobby/login/LoginForms.h"

namespace lobby {

namespace {

constexpr int mobileLength = 10;
constexpr int otpLength = 4;
constexpr auto requestType = "register";

struct OtpOutputs {
    int code = 0;
    int otpId = 0;

    static OtpOutputs read(const Json &json) { return {json.integer("code"), json.integer("otp_id")}; }
};

struct newSignUpOutputs {
    int code = 0;
    QString message, userId, token;

    static newSignUpOutputs read(const Json &json)
    {
        return {json.integer("code"), json.text("message"), json.text("user_id"), json.text("token")};
    }
};

QString loginProblem(const QString &mobile, const QString &password)
{
    if (mobile.isEmpty() || password.isEmpty())
        return "Please fill mandatory fields.";
    if (mobile.size() != mobileLength)
        return "Please fill the complete details.";
    // One less than the message asks for: an account may hold a password of four characters.
    if (password.size() < 4)
        return "Enter min 5 digit required password";
    return {};
}

QString signUpProblem(const QString &name, const QString &mobile, const QString &password)
{
    if (name.isEmpty() || mobile.isEmpty() || password.isEmpty())
        return "Please fill correct details.";
    if (mobile.size() != mobileLength)
        return "Please fill correct Mobile Number.";
    if (password.size() < 5)
        return "The password does not contain the required minimum 5 characters.";
    return {};
}

} // namespace

void LoginForms::logIn(const QString &mobile, const QString &password)
{
    if (const QString problem = loginProblem(mobile, password); !problem.isEmpty())
        return complain(m_loginMessage, problem);
    postLogin(mobile, password);
}

void LoginForms::signUp(const QString &name, const QString &mobile, const QString &password,
                        const QString &referral)
{
    session().mobile = mobile;
    session().password = password;
    session().name = name;
    session().referral = referral;
    if (const QString problem = signUpProblem(name, mobile, password); !problem.isEmpty())
        return complain(m_signUpMessage, problem);
    m_otpMobile = mobile;
    postOtpRequest();
}

void LoginForms::verify(const QString &otp)
{
    if (otp.size() != otpLength)
        return complain(m_otpMessage, "Invalid OTP.");
    postRegistration(otp);
}

void LoginForms::showRefusal(int code, const QString &message)
{
    complain(m_loginMessage, QString::number(code) + " : Code : - : " + message);
}

Routine LoginForms::postLogin(QString mobile, QString password)
{
    const auto reply =
        co_await post<newLogInOutputs>("api/User/login", {{"mobile", mobile}, {"password", password}});
    if (!reply)
        co_return;
    if (reply->code != ReplyCode::Ok) {
        showRefusal(reply->code, reply->message);
    } else if (session().copyUser(*reply)) {
        session().mobile = mobile;
        session().password.clear(); // left by a sign-up that was given up
        m_page = Login;
        emit loggedIn();
    }
}

Routine LoginForms::postOtpRequest()
{
    const auto reply =
        co_await post<OtpOutputs>("api/User/send_otp", {{"mobile", session().mobile}, {"type", requestType}});
    if (!reply)
        co_return;
    session().otpId = QString::number(reply->otpId);
    if (reply->code == ReplyCode::Ok)
        m_page = Otp;
    else
        complain(m_signUpMessage, "Mobile Already Exist, Please Login");
}

Routine LoginForms::postRegistration(QString otp)
{
    const Fields form{
        {"name", session().name}, {"mobile", session().mobile},         {"password", session().password},
        {"type", requestType},    {"otp_id", session().otpId},          {"otp", otp},
        {"gender", "m"},          {"app", configuration().productName},
    };
    const auto reply = co_await post<newSignUpOutputs>("api/User/register", form);
    if (!reply) {
        complain(m_otpMessage, describe(reply.error));
    } else if (reply->code != ReplyCode::Ok) {
        toast(reply->message);
    } else {
        session().password.clear();
        emit registered(reply->userId, reply->token);
        toast("Registered Successfully");
        m_page = Login;
    }
}

Routine LoginForms::postForgotPassword(QString mobile)
{
    if (const auto reply = co_await post<MessageReply>("api/User/forgot_password", {{"mobile", mobile}})) {
        toast(reply->message);
        m_page = Login;
    }
}

void LoginForms::complain(Shown<QString> &area, const QString &text)
{
    area = text;
    after(4s, [this] {
        for (Shown<QString> *message : {&m_loginMessage, &m_signUpMessage, &m_otpMessage})
            *message = QString();
    });
}

} // namespace lobby
