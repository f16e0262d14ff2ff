/*
 * Shows an image, set directly or fetched by address, inside a rounded rectangle. Both ways end in
 * setImage, which stores the image and asks for a polish.
 */
#include "ui/art/Picture.h"

#include "ui/ViewServices.h"

void Picture::setImage(const QImage &image)
{
    // Equal keys mean the same shared pixels. Equal pixels loaded twice still count as a change.
    if (image.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = image;
    polish();
    emit imageChanged();
}

void Picture::setAddress(const QUrl &address)
{
    if (address == m_address)
        return;
    m_address = address;
    m_fetch = {};
    emit addressChanged();

    if (address.isEmpty()) {
        setImage({});
    } else if (Pictures *pictures = ViewServices::of(*qmlEngine(this))->pictures()) {
        m_fetch = pictures->fetch(address, [this](const QImage &fetched) {
            if (!fetched.isNull())
                setImage(fetched);
        });
    }
}

void Picture::paint(QPainter &painter) const
{
    if (!ready())
        return;
    const auto fit = m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // In an item of 100 by 100, a picture of 200 by 100 keeps that size when cropped and starts at
    // x -50; otherwise it becomes 100 by 50 and starts at y 25.
    QRectF target({}, QSizeF(m_picture.size()).scaled(size(), fit));
    target.moveCenter(bounds().center());

    // Shrinking first averages the pixels; enlarging is left to the brush, so that no odd shape can ask for a
    // huge image.
    const QSize pixels =
        (target.size() * paintedDensity()).toSize().boundedTo(m_picture.size()).expandedTo({1, 1});
    QBrush brush(m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / pixels.width(), target.height() / pixels.height()));
    painter.setBrush(brush);
    painter.drawRoundedRect(target & bounds(), m_radius, m_radius);
}

void Picture::copyLook(Drawing &copy) const
{
    Drawing::copyLook(copy);
    // The image notifies imageChanged, not lookChanged, so the base class does not copy it.
    static_cast<Picture &>(copy).m_picture = m_picture;
}

QString Picture::look() const
{
    return Drawing::look() + QString::number(m_picture.cacheKey());
}
