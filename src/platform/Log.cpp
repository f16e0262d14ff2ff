/*
 * Writes to one debug category, silent below warnings until logging rules enable it, and puts each
 * line or payload through withoutSecrets on the way.
 */
#include "platform/Log.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {
Q_LOGGING_CATEGORY(category, "gamehall", QtWarningMsg)
}

void Log::check(const QString &line)
{
    qCDebug(category).noquote() << "RES_Check" << withoutSecrets(line);
}

void Log::value(const QString &name, const QString &payload)
{
    qCDebug(category).noquote() << "RES_Value" << name << withoutSecrets(payload);
}

QString Log::withoutSecrets(QString text)
{
    static const QString key =
        R"(\w*(?:password|token|otp|aa?dhaa?r|pan_|acc_no|bank_detail|passbook|profile_pic|img|image|fcm)\w*)";
    // A payload is often JSON text inside a JSON text, so a quote may have backslashes before it: group 2.
    static const QString quoted = R"re(\2"(?:[^\\"]++|\2\\\2[\\"]|(?!\2")[\\"])*+(?:\2"|$))re";
    // Group 1 spans the name up to its value and is put back: "otp": "1234" becomes "otp": ***. A
    // string with no closing quote is blanked to the end of the text.
    static const QRegularExpression member(R"((")" + key + R"re((\\*)"\s*:\s*)(?:)re" + quoted +
                                               R"(|[\w.+-]+))",
                                           QRegularExpression::CaseInsensitiveOption);
    // Here the value ends at an ampersand or white space: otp=1234&x=1 becomes otp=***&x=1.
    static const QRegularExpression field(R"(\b()" + key + R"(=)[^&\s]*)",
                                          QRegularExpression::CaseInsensitiveOption);
    return text.replace(member, "\\1***").replace(field, "\\1***");
}
