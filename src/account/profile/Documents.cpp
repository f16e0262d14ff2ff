#include "account/profile/Documents.h"

namespace account {

Document::Document(Controller *owner, QString key, bool choosable) : Uploader(owner), m_key(std::move(key))
{
    m_choosable = choosable;
    connect(&session(), &Session::changed, this, &Document::showOnFile);
    showOnFile();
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

void UiControl::openGallery()
{
    if (!*m_busy)
        pick();
}

Routine UiControl::pick()
{
    const QString path = co_await chooseFile();
    if (path.isEmpty())
        co_return;
    m_busy = true;
    if (const Photo photo = co_await readPhoto(path); !photo.isEmpty()) {
        m_base64 = photo.base64;
        m_preview = photo.preview;
        m_attached = true;
    }
    m_busy = false;
}

OnFile::OnFile(Controller *owner, QString key) : Document(owner, std::move(key), false)
{
    const auto follow = [this] { m_attached = !sessionValue(session(), this->key()).isEmpty(); };
    connect(&session(), &Session::changed, this, follow);
    follow();
}

} // namespace account
