#pragma once

#include <QImage>
#include <QJsonValue>

namespace account {

// A picture ready to be sent. Making one is slow work: do it off the main thread.
struct Photo {
    // Of the whole picture as PNG, already as a field holds it: even that copy would stall the screen.
    QJsonValue base64;
    QImage preview; // small enough to draw at once

    // Both are empty if there is no picture to be had.
    static Photo of(const QImage &image);
    static Photo fromFile(const QString &path);

    bool isEmpty() const { return base64.isNull(); }
};

} // namespace account
