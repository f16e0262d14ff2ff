#include "core/Art.h"

#include <QBuffer>
#include <QPainter>

namespace practice {

namespace {

QImage poster(QSize size, int hue, const QString &emoji, const QString &caption = {})
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setStops({{0, QColor::fromHsv(hue % 360, 150, 210)}, {1, QColor::fromHsv(hue % 360, 200, 90)}});
    painter.fillRect(image.rect(), fill);

    QFont font("Noto Color Emoji");
    font.setPixelSize(caption.isEmpty() ? size.width() * 7 / 10 : size.width() / 2);
    painter.setFont(font);
    const int split = caption.isEmpty() ? size.height() : size.height() * 6 / 10;
    painter.drawText(QRect(0, 0, size.width(), split), Qt::AlignCenter, emoji);

    font = QFont("Inter", -1, QFont::Bold);
    font.setPixelSize(size.width() / 9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect().adjusted(20, split, -20, 0), Qt::AlignHCenter | Qt::TextWordWrap, caption);
    return image;
}

QByteArray numbered(const QString &name, const QString &stem, int count,
                    const std::function<QImage(int)> &draw)
{
    static QHash<QString, QByteArray> drawn;
    for (int i = 0; i < count; ++i) {
        if (name != stem + QString::number(i + 1) + ".png")
            continue;
        if (!drawn.contains(name))
            drawn.insert(name, toPng(draw(i)));
        return drawn.value(name);
    }
    return {};
}

} // namespace

QByteArray avatarPng(const QString &name)
{
    static const QStringList faces = {"😎",   "👩🏽", "🧔🏽", "👩🏽‍🦱", "👨🏽",
                                      "🧕🏽", "👳🏽", "👧🏽", "👨🏽‍🦱", "👩🏻",
                                      "🧑🏽", "👸🏽"};
    return numbered(name, "avatar", avatarCount, [](int i) {
        return poster({160, 160}, 220 + i * 47, faces[i]);
    });
}

QByteArray bannerPng(const QString &name)
{
    static const QStringList emoji = {"🎁", "🏆", "🤝"};
    static const QStringList captions = {"A bonus every day", "Practice with play money", "Bring a friend"};
    return numbered(name, "banner", bannerCount, [](int i) {
        return poster({390, 756}, 265 + i * 110, emoji[i], captions[i]);
    });
}

QByteArray toPng(const QImage &image)
{
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace practice
