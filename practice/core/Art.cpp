/*
 * Paints the pictures in memory and returns them as PNG bytes. A picture starts as a sunburst()
 * ground, gets emoji from stamp() and perhaps text from write(), and ends in toPng(). Pictures
 * asked for by name are kept after the first drawing, those of numbered() in one shared hash;
 * badges are drawn anew on each call.
 */
#include "core/Art.h"

#include <QBuffer>
#include <QPainter>

namespace practice {

namespace {

// A coloured ground with rays that spread from `centre`.
QImage sunburst(QSize size, int hue, QPoint centre)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Four fifths of the longer side, so 398 for a poster of 390 by 498. Past that the ground
    // keeps its darkest colour.
    const int reach = std::max(size.width(), size.height()) * 4 / 5;
    QRadialGradient ground(centre, reach);
    // Callers count the hue up without wrapping it: the twelfth avatar asks for 737, which becomes
    // 17.
    ground.setStops({{0, QColor::fromHsv(hue % 360, 130, 240)},
                     {0.4, QColor::fromHsv(hue % 360, 200, 165)},
                     {1, QColor::fromHsv(hue % 360, 220, 50)}});
    painter.fillRect(image.rect(), ground);

    QRadialGradient rays(centre, reach);
    // The rays fade to nothing at 0.8 of the reach, so their outer ends leave no visible edge.
    rays.setStops({{0, QColor(255, 240, 200, 70)}, {0.8, QColor(255, 240, 200, 0)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(rays);
    // Fifteen rays of 12 degrees with gaps as wide between them. drawPie() takes sixteenths of a
    // degree, hence the factors of 16.
    for (int degrees = 0; degrees < 360; degrees += 24)
        painter.drawPie(QRect(centre, centre).adjusted(-reach, -reach, reach, reach), degrees * 16, 12 * 16);
    return image;
}

void write(QImage &image, const QRect &box, const QString &text, int size, const QColor &color = Qt::white)
{
    QFont font("Inter", -1, QFont::ExtraBold);
    // Replaces the point size of -1 above, so that text has the same size in pixels whatever the
    // screen's resolution.
    font.setPixelSize(size);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void stamp(QImage &image, const QRect &box, const QString &emoji)
{
    // The emoji is set at one fixed size on a clear square and then scaled to the box. The inner
    // block ends the painter before the glyph is read.
    QImage glyph(136, 136, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QFont font("Noto Color Emoji");
        font.setPixelSize(109); // the size of its bitmaps
        QPainter typesetter(&glyph);
        typesetter.setFont(font);
        typesetter.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    }
    // The glyph is square, and drawing into a box that is not would stretch it.
    QPainter(&image).drawImage(box, glyph.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

const QColor gold(0xFFE9A8);

QImage poster(int hue, const QString &emoji, const QString &headline, const QString &detail)
{
    QImage image = sunburst({390, 498}, hue, {195, 165});
    stamp(image, {85, 50, 220, 220}, emoji);
    stamp(image, {292, 36, 64, 64}, "✨");
    stamp(image, {34, 196, 62, 62}, "🪙");
    write(image, {20, 290, 350, 108}, headline, 42, gold);
    write(image, {20, 400, 350, 36}, detail, 22);
    return image;
}

QImage notice()
{
    // The rays start from the middle of the dice: 22 + 128 / 2 is 86, and 36 + 128 / 2 is 100.
    QImage image = sunburst({393, 201}, 205, {86, 100});
    stamp(image, {22, 36, 128, 128}, "🎲");
    write(image, {156, 34, 225, 84}, "Practice hall", 34, gold);
    write(image, {156, 120, 225, 36}, "Play money only", 22);
    return image;
}

QByteArray numbered(const QString &name, const QString &stem, int count,
                    const std::function<QImage(int)> &draw)
{
    // Shared by the callers and keyed by the full name, so their stems must differ.
    static QHash<QString, QByteArray> drawn;
    for (int i = 0; i < count; ++i) {
        // Compares whole names instead of reading a number out of them, so avatar0.png or
        // avatar01.png finds nothing. Names count from 1, but draw gets an index from 0.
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
    // Needs avatarCount entries, since the index runs up to that. Being static, the list can be
    // used in the lambda without a capture.
    static const QStringList faces = {"😎",   "👩🏽", "🧔🏽", "👩🏽‍🦱", "👨🏽",
                                      "🧕🏽", "👳🏽", "👧🏽", "👨🏽‍🦱", "👩🏻",
                                      "🧑🏽", "👸🏽"};
    return numbered(name, "avatar", avatarCount, [](int i) {
        QImage image = sunburst({160, 160}, 220 + i * 47, {80, 70});
        stamp(image, {14, 16, 132, 132}, faces[i]);
        return image;
    });
}

QByteArray bannerPng(const QString &name)
{
    if (name == noticeBanner) {
        // The notice has no number, so it bypasses numbered() and is kept here.
        static const QByteArray png = toPng(notice());
        return png;
    }
    static constexpr struct {
        int hue;
        const char *emoji, *headline, *detail;
    } posters[bannerCount] = {
        {268, "🎁", "A gift every day", "Six days of free coins"},
        {348, "🏆", "Master every game", "Cards, dice and wheels"},
        {158, "🤝", "Bring your friends", "Pass on your code"},
    };
    return numbered(name, "banner", bannerCount, [](int i) {
        return poster(posters[i].hue, posters[i].emoji, posters[i].headline, posters[i].detail);
    });
}

QByteArray placePng(const QString &name)
{
    static const QStringList sights = {"🏝️", "🐘", "🌆", "🏔️", "🏰"};
    // The count comes from the list, so another sight adds another name.
    return numbered(name, "place", static_cast<int>(sights.size()), [](int i) {
        QImage image = sunburst({224, 184}, 190 + i * 67, {112, 92});
        stamp(image, {42, 22, 140, 140}, sights[i]);
        return image;
    });
}

QByteArray badgePng(int hue, const QString &emoji)
{
    QImage image = sunburst({144, 144}, hue, {72, 72});
    stamp(image, {20, 18, 104, 104}, emoji);
    return toPng(image);
}

QByteArray toPng(const QImage &image)
{
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace practice
