#include "account/profile/FormRules.h"

namespace account {

namespace {

const QString kycComplaint = "Please the fill the detials";
const QStringList kycValues{"aadhar_no", "aadhar_img", "pan_img", "pan_no"};
const QStringList bankValues{"ifsc_code", "acc_holder_name", "bank_name", "acc_no", "passbook_img"};
const QStringList bankFields{"ifsc_code", "acc_holder_name", "bank_name",   "acc_no",
                             "user_id",   "token",           "passbook_img"};
const QStringList passwords{"old_password", "new_password"};
const QStringList identity{"user_id", "token"};

using Members = QMap<QString, QString Session::*>;

// No form changes who is logged in.
const Members login{{"user_id", &Session::id}, {"token", &Session::token}, {"mobile", &Session::mobile}};

const Members details{
    {"name", &Session::name},
    {"email", &Session::email},
    {"upi", &Session::upiId},
    {"bank_detail", &Session::bankDetailField},
    {"adhar_card", &Session::adharCardNo},
    {"ifsc_code", &Session::ifscCode},
    {"acc_holder_name", &Session::accHolderName},
    {"bank_name", &Session::bankName},
    {"acc_no", &Session::accNo},
    {"passbook_img", &Session::passbookImg},
    {"aadhar_no", &Session::adharCardNo},
    {"aadhar_img", &Session::adharCardImg},
    {"pan_no", &Session::panNo},
    {"pan_img", &Session::panImg},
};

} // namespace

const FormSet &profilePanelForms()
{
    static const FormSet forms{
        .profile = {.path = "api/user/update_profile",
                    .fields = identity + QStringList{"name", "adhar_card", "bank_detail", "upi", "mobile"},
                    .required = {"name", "adhar_card", "bank_detail", "upi"},
                    .replyStays = 2s,
                    .checksSession = true},
        .bank = {.path = "api/user/update_bank_details",
                 .fields = bankFields,
                 .required = bankValues,
                 .complaintStays = std::nullopt,
                 .emptiedWhenAccepted = bankValues},
        .kyc = {.path = "api/user/update_kyc",
                .fields = identity + kycValues + QStringList("token"), // the server may read either token
                .required = kycValues,
                .complaint = kycComplaint,
                .emptiedWhenAccepted = {"aadhar_no", "pan_no"}},
        .password = {.path = "api/user/change_password",
                     .fields = identity + passwords,
                     .required = {"new_password"},
                     .shortest = 5,
                     .complaint = "min 5 number required",
                     .emptiedWhenAccepted = passwords},
    };
    return forms;
}

const FormSet &homePageForms()
{
    static const FormSet forms{
        .profile = {.path = "api/user/update_profile",
                    .fields = identity + QStringList{"name", "adhar_card", "email", "upi", "mobile"},
                    .required = {"name", "adhar_card", "upi"},
                    .replyStays = 2s,
                    .checksSession = true},
        .bank = {.path = "api/user/update_bank_details", .fields = bankFields, .required = bankValues},
        .kyc = {.path = "api/user/update_kyc",
                .fields = identity + kycValues,
                .required = kycValues,
                .complaint = kycComplaint,
                .replyStays = 2s,
                .lostReplyStays = 3s,
                .refusalBackgroundLingers = 3s},
        .password = {.path = "api/user/change_password",
                     .fields = passwords + identity,
                     .required = passwords,
                     .emptiedWhenAccepted = passwords},
    };
    return forms;
}

QString sessionValue(const Session &session, const QString &key)
{
    const auto member = details.value(key, login.value(key));
    return member ? session.*member : QString();
}

void keepInSession(Session &session, const Fields &accepted)
{
    for (const auto &[key, value] : accepted) {
        if (const auto member = details.value(key))
            session.*member = value.toString();
    }
    emit session.changed();
}

} // namespace account
