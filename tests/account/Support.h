#pragma once

#include "app/Router.h"
#include "support/Testing.h"

#include <QBuffer>

// A logged-in player on the home page.
struct AccountRig : Rig {
    void show(const QString &panel)
    {
        services().router.closePanels();
        services().router.openPanel(panel);
        settle();
    }

    // The form of the last post to that path, once everything under way has come back.
    QByteArray sent(const QString &path)
    {
        settle();
        const auto posts = network.posts(path);
        return posts.isEmpty() ? "nothing" : posts.last().form;
    }

    // Puts a picture where the gallery will find it, and returns it as PNG.
    QByteArray putInGallery(int seed = 1)
    {
        // Noise, so that its Base64 text has every character that a form must escape.
        QImage image(48, 30, QImage::Format_RGB32);
        std::mt19937 noise(seed);
        std::generate_n(reinterpret_cast<QRgb *>(image.bits()), 48 * 30,
                        [&] { return 0xFF000000 | noise(); });
        device.galleryFile = dataDir.filePath("picked.png");
        image.save(device.galleryFile);
        QBuffer png;
        QImage(device.galleryFile).save(&png, "PNG");
        return png.data();
    }
};

inline QByteArray asField(const QByteArray &png)
{
    return png.toBase64().toPercentEncoding();
}
