#include "account/profile/Photo.h"

#include <QBuffer>
#include <QImageReader>

namespace account {

namespace {
constexpr QSize previewSize(720, 720);
}

Photo Photo::of(const QImage &image)
{
    QBuffer png;
    if (image.isNull() || !image.save(&png, "PNG"))
        return {};
    return {QLatin1String(png.data().toBase64()),
            image.scaled(image.size().boundedTo(previewSize), Qt::KeepAspectRatio, Qt::SmoothTransformation)};
}

Photo Photo::fromFile(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true); // phones store a photo as the sensor lay, and PNG has no tag to say so
    return of(reader.read());
}

} // namespace account
