#pragma once

#include "account/profile/Documents.h"

namespace account {

// A form's inputs, its check, its request and the message that answers it.
class Form : public account::Uploader
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QVariantMap, inputs) // by field key
    SHOWN(QString, status)
    SHOWN(bool, statusShown) // the status's background, which may stay a while after its text
    SHOWN(bool, accepted)    // what the status reports
    SHOWN(int, requests)     // that still wait for their reply

public:
    Form(Controller *owner, const FormRules &rules, QList<Document *> documents = {});

    void fillFromSession();
    // The same, unless the player has typed since the last fill.
    void followSession();
    void fillIfEmpty(const QString &key, const QString &saved);

    Q_INVOKABLE void edit(const QString &key, const QString &text);
    Q_INVOKABLE void submit();
    Q_INVOKABLE account::Document *document(const QString &key) const;

private:
    QString text(const QString &key) const;
    void setInput(const QString &key, const QString &text);
    Routine send(Fields fields);
    void accept(Fields fields);
    void report(const QString &message, bool accepted);
    void clearStatusAfter(Seconds delay, Seconds backgroundLingers = 0s);
    Routine clearStatus(Seconds delay, Seconds backgroundLingers);

    const FormRules &m_rules;
    const QList<Document *> m_documents;
    bool m_edited = false;
    Routine m_clearing;
};

} // namespace account
