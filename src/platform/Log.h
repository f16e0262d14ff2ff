#pragma once

#include <QString>

// The debug log, shown with QT_LOGGING_RULES="gamehall.debug=true". Secrets are stripped here and nowhere
// else.
namespace Log {

// A step taken or a failure met.
void check(const QString &line);
// A payload sent or received.
void value(const QString &name, const QString &payload);

// Blanks the values of secret members, in JSON and in forms.
QString withoutSecrets(QString text);

} // namespace Log
