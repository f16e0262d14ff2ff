#pragma once

#include "account/profile/FormRules.h"
#include "account/profile/Uploader.h"

namespace account {

// The picture of a passbook or an identity card, as one field of a form.
class Document : public account::Uploader
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QImage, preview) // the picture picked here, which hides the one on file
    SHOWN(QUrl, onFile)
    SHOWN(bool, attached) // the form has something to send
    SHOWN(bool, busy)
    SHOWN(bool, choosable) // a tap picks another picture

public:
    const QString &key() const { return m_key; }
    virtual QJsonValue value() const = 0;
    virtual void forget() {}

    Q_INVOKABLE virtual void openGallery() {}

protected:
    Document(Controller *owner, QString key, bool choosable);

private:
    void showOnFile();

    const QString m_key;
};

// Keeps the pick until its form is sent.
class UiControl final : public account::Document
{
public:
    UiControl(Controller *owner, QString key) : Document(owner, std::move(key), true) {}

    QJsonValue value() const override { return m_base64; }
    void forget() override;
    void openGallery() override;

private:
    Routine pick();

    QJsonValue m_base64;
};

// The picture that the session has on file, which its form sends as it is.
class OnFile final : public account::Document
{
public:
    OnFile(Controller *owner, QString key);

    QJsonValue value() const override { return sessionValue(session(), key()); }
};

} // namespace account
