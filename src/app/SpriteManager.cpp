/*
 * Downloads faces into a list in memory and writes each as a PNG file. Saving and loading derive
 * the path from the URL through the same cacheFile(), so a face is found again by its URL.
 */
#include "app/SpriteManager.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Worker.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>

SpriteManager::SpriteManager(Clock &clock, Pictures &pictures, QString folder)
    : Scope(clock), m_pictures(pictures), m_folder(std::move(folder))
{}

Routine SpriteManager::downloadAndStoreSprite(QUrl url)
{
    const QImage sprite = co_await m_pictures.download(url);
    if (sprite.isNull())
        co_return;
    if (std::ranges::count(m_sprites, url, &SpriteEntry::url) == 0)
        m_sprites.append({url, sprite});
    else
        Log::check("Already cached, only the file is written again: " + url.path());

    // The worker gets its own copies of the image and the path, so it never touches the manager.
    co_await offThread([sprite, path = cacheFile(url)] {
        QBuffer png;
        if (sprite.save(&png, "PNG"))
            writePrivateFile(path, png.data());
        return std::monostate();
    });
}

QImage SpriteManager::loadSpriteFromDisk(const QUrl &url) const
{
    return QImage::fromData(readFile(cacheFile(url)));
}

QString SpriteManager::filenameFromUrl(const QUrl &url)
{
    static const QRegularExpression unsafe("[^A-Za-z0-9_. -]");
    return QFileInfo(url.fileName().replace(unsafe, "_")).completeBaseName();
}
