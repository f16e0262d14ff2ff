/*
 * Supplies what the drawings share: colours, rectangles, vertical gradients, text outlines, soft
 * shadows and emoji. The only state kept between calls is the emoji cache, which a mutex guards
 * because drawings are painted on several threads. Soft rectangles and emoji are first built as
 * images of their own, then drawn through the caller's painter.
 */
#include "ui/art/Brushwork.h"

#include <QCache>
#include <QGlyphRun>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

namespace brushwork {

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QRectF inset(const QRectF &rect, qreal margin)
{
    return rect.adjusted(margin, margin, -margin, -margin);
}

QRectF square(QPointF centre, qreal side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

QLinearGradient downwards(const QRectF &rect, std::initializer_list<QColor> colors)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    qreal stop = 0;
    // Four colours land at 0, 1/3, 2/3 and 1. At least two are needed: one alone would divide zero
    // by zero.
    for (const QColor &color : colors)
        gradient.setColorAt(stop++ / qreal(colors.size() - 1), color);
    return gradient;
}

QLinearGradient goldLeaf(const QRectF &rect)
{
    return downwards(rect, {0xFFF0B8, 0xE9BE5C, 0xB9852A, 0xE9BE5C});
}

// Leaves the painter's transform changed, so the caller saves and restores it. Each axis has its
// own factor, so a target of other proportions stretches the drawing.
void mapOnto(QPainter &painter, QSizeF design, const QRectF &target)
{
    painter.translate(target.topLeft());
    painter.scale(target.width() / design.width(), target.height() / design.height());
}

QPainterPath lettering(const QString &text, const QRectF &box, qreal fontSize)
{
    constexpr int outlineSize = 64;
    QFont font("Inter");
    font.setPixelSize(outlineSize);
    font.setWeight(QFont::Bold);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, font, text);

    const QRectF ink = outline.boundingRect();
    const qreal scale = fontSize / outlineSize;
    // Works on the outline from the last call to the first: ink centre to the origin, scale, then
    // out to the box. Only the width is held to the box, and the 1.0 keeps blank text from
    // dividing by zero.
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(std::min(scale, box.width() / std::max(ink.width(), 1.0)), scale);
    place.translate(-ink.center().x(), -ink.center().y());
    return place.map(outline);
}

void paintSoftRect(QPainter &painter, const QRectF &rect, qreal radius, qreal blur, const QColor &color)
{
    // A soft edge has no detail: a few samples across it, enlarged, look the same and cost far less.
    const qreal reach = std::max(blur, 1.0);
    const QRectF area = inset(rect, -reach);
    // Three samples for each `reach`: a 100 by 140 rectangle with a blur of 4 grows to 108 by 148
    // and takes 81 by 111 samples.
    const QSize samples = (area.size() * 3 / reach).toSize().expandedTo({2, 2});
    const qreal corner = std::min({radius, rect.width() / 2, rect.height() / 2});
    // How far each column, or row, lies beyond the straight part of the edge.
    const auto beyond = [&](int count, qreal length) {
        // Zero lies level with the centre of the corner's arc. With length 100, corner 8, reach 4
        // and 81 samples, the first gives 53.3 - 50 + 8 = 11.3 and the middle one -42.
        std::vector<qreal> distances(count);
        for (int i = 0; i < count; ++i)
            distances[i] = std::abs((i + 0.5) / count - 0.5) * (length + 2 * reach) - length / 2 + corner;
        return distances;
    };
    const std::vector<qreal> columns = beyond(samples.width(), rect.width());
    const std::vector<qreal> rows = beyond(samples.height(), rect.height());

    QImage soft(samples, QImage::Format_ARGB32);
    const QRgb tint = color.rgb() & RGB_MASK;
    const int alpha = color.alpha();
    for (int row = 0; const qreal y : rows) {
        auto *pixel = reinterpret_cast<QRgb *>(soft.scanLine(row++));
        for (const qreal x : columns) {
            // The signed distance from the rounded edge. Depth falls from 1 at `reach` inside,
            // through 0.5 on the edge, to 0 at `reach` outside; the cubic below eases both ends,
            // so an alpha of 120 is 60 on the edge.
            const qreal outside = (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - corner;
            const qreal depth = outside < -reach ? 1 : std::max(0.0, 0.5 - outside / (2 * reach));
            *pixel++ = tint | QRgb(alpha * depth * depth * (3 - 2 * depth)) << 24;
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, soft.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    painter.restore();
}

namespace {

// The emoji typeset at the one size whose bitmaps the font holds. Glyph by glyph from the font, not through
// the text engine, which would keep a cache of every emoji drawn on each thread that paints.
QImage typesetEmoji(const QString &emoji)
{
    constexpr int bitmapSize = 109;
    QFont font("Noto Color Emoji");
    font.setPixelSize(bitmapSize);
    QTextLayout layout(emoji, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QImage typeset(qCeil(line.naturalTextWidth()), qCeil(line.height()), QImage::Format_ARGB32_Premultiplied);
    if (typeset.isNull())
        return typeset;
    typeset.fill(Qt::transparent);
    QPainter painter(&typeset);
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QImage glyph = face.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing);
            if (glyph.format() == QImage::Format_ARGB32_Premultiplied) // a colour bitmap, not a mask
                painter.drawImage(positions[i] + face.boundingRect(glyphs[i]).topLeft(), glyph);
        }
    }
    return typeset;
}

// Shared by the threads that paint. A few: a view shows a handful.
QImage emojiPicture(const QString &emoji)
{
    static QMutex guard;
    static QCache<QString, QImage> typeset(1 << 20);
    // Held while typesetting too, so threads that want the same emoji wait for one result.
    const QMutexLocker locked(&guard);
    if (const QImage *known = typeset.object(emoji))
        return *known;
    QImage picture = typesetEmoji(emoji);
    // The cache owns this copy and may delete it at once if it exceeds the limit in bytes, so the
    // local picture is returned.
    typeset.insert(emoji, new QImage(picture), picture.sizeInBytes());
    return picture;
}

} // namespace

void paintEmoji(QPainter &painter, const QRectF &rect, const QString &emoji)
{
    const QImage glyph = emojiPicture(emoji);
    if (glyph.isNull())
        return;
    // Scaling the bitmaps ourselves is smoother than what the text engine does.
    QRectF target({}, QSizeF(glyph.size()).scaled(rect.size(), Qt::KeepAspectRatio));
    target.moveCenter(rect.center());
    // In device pixels: a target 20 wide under a painter scale of 2 gets 40.
    const QSize pixels = painter.transform().mapRect(target).size().toSize();
    painter.drawImage(target, glyph.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace brushwork
