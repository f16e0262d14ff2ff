#pragma once

#include "platform/Pictures.h"

struct SpriteEntry {
    QUrl url;
    QImage sprite;
};

using SpriteData = QList<SpriteEntry>;

// The pool of faces for simulated players: filled by the home page, kept for the process and as PNG files.
class SpriteManager : public Scope
{
public:
    SpriteManager(Clock &clock, Pictures &pictures, QString folder);

    const SpriteData &sprites() const { return m_sprites; }

    Routine downloadAndStoreSprite(QUrl url);
    QImage loadSpriteFromDisk(const QUrl &url) const;

    // The last path segment without its extension, made safe: it can never name another folder.
    static QString filenameFromUrl(const QUrl &url);

private:
    QString cacheFile(const QUrl &url) const { return m_folder + '/' + filenameFromUrl(url) + ".png"; }

    Pictures &m_pictures;
    QString m_folder;
    SpriteData m_sprites;
};
