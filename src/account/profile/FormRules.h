#pragma once

#include "app/Session.h"
#include "platform/Clock.h"
#include "platform/Fields.h"

#include <optional>

namespace account {

// One form: what it sends, what it insists on, and how long its messages stay.
struct FormRules {
    QString path;
    QStringList fields; // in the order sent
    QStringList required;
    qsizetype shortest = 1; // the length that a required value must have
    QString complaint = "Please fill the complete details";
    std::optional<Seconds> complaintStays = 3s;
    Seconds replyStays = 3s;
    std::optional<Seconds> lostReplyStays; // what shows when a request is lost, if not replyStays
    Seconds refusalBackgroundLingers = 0s; // after its message has gone
    bool checksSession = false;
    QStringList emptiedWhenAccepted;
};

// The profile panel and the home page send the same four requests, each in its own way.
struct FormSet {
    FormRules profile;
    FormRules bank;
    FormRules kyc;
    FormRules password;
};

const FormSet &profilePanelForms();
const FormSet &homePageForms();

// What the session holds under a form field's key; empty if it holds nothing of the kind.
QString sessionValue(const Session &session, const QString &key);
// Writes what the server accepted into the session.
void keepInSession(Session &session, const Fields &accepted);

} // namespace account
