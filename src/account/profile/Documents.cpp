#include "account/profile/Documents.h"

namespace account {

Document::Document(Controller *owner, QString key) : Uploader(owner), m_key(std::move(key))
{
    connect(&session(), &Session::changed, this, &Document::showOnFile);
    showOnFile();
}

void Document::openGallery()
{
    if (!*m_busy)
        pick();
}

Routine Document::pick()
{
    const QString path = co_await chooseFile();
    if (path.isEmpty())
        co_return;
    m_busy = true;
    if (const Photo photo = co_await readPhoto(path); !photo.isEmpty())
        co_await use(photo);
    m_busy = false;
}

void Document::showOnFile()
{
    m_onFile = configuration().profileImage(sessionValue(session(), m_key));
}

void UiControl::forget()
{
    m_base64 = QJsonValue();
    m_attached = false;
}

Routine UiControl::use(Photo photo)
{
    m_base64 = photo.base64;
    m_preview = photo.preview;
    m_attached = true;
    co_return;
}

ImageLoader::ImageLoader(Controller *owner, QString key, const FormRules &form)
    : Document(owner, std::move(key)), m_form(form)
{
    const auto follow = [this] { m_attached = !onFile().isEmpty(); };
    connect(&session(), &Session::changed, this, follow);
    follow();
}

Routine ImageLoader::use(Photo photo)
{
    Fields fields = sessionFields(session(), m_form.fields);
    fields[m_form.fields.indexOf(key())].value = photo.base64;

    const QImage before = *m_preview;
    m_preview = photo.preview;
    if (!co_await uploadAndRefresh(m_form.path, fields))
        m_preview = before;
}

} // namespace account
