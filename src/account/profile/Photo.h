#pragma once

#include <QImage>

namespace account {

// A picture ready to be sent. Making one is slow work: do it off the main thread.
struct Photo {
    QString base64; // of the whole picture as PNG
    QImage preview; // small enough to draw at once

    // Both are empty if there is no picture to be had.
    static Photo of(const QImage &image);
    static Photo fromFile(const QString &path);

    bool isEmpty() const { return base64.isEmpty(); }
};

// The session holds a document either by its name on the server or as the Base64 text just sent.
bool isPictureData(const QString &document);

} // namespace account
