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

public:
    Document(Controller *owner, QString key);

    const QString &key() const { return m_key; }
    virtual QJsonValue value() const = 0;
    virtual void forget() {}

    Q_INVOKABLE void openGallery();

protected:
    virtual Routine use(Photo photo) = 0;

private:
    Routine pick();
    void showOnFile();

    const QString m_key;
};

// Keeps the pick until its form is sent.
class UiControl final : public account::Document
{
public:
    using Document::Document;

    QJsonValue value() const override { return m_base64; }
    void forget() override;

private:
    Routine use(Photo photo) override;

    QJsonValue m_base64;
};

// Uploads the pick at once, with the rest of its form as the session has it. The form sends what is on file.
class ImageLoader final : public account::Document
{
public:
    ImageLoader(Controller *owner, QString key, const FormRules &form);

    QJsonValue value() const override { return sessionValue(session(), key()); }

private:
    Routine use(Photo photo) override;

    const FormRules &m_form;
};

} // namespace account
