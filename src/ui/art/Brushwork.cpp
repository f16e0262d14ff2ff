#include "ui/art/Brushwork.h"

#include <QFontMetrics>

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
    for (const QColor &color : colors)
        gradient.setColorAt(stop++ / qreal(colors.size() - 1), color);
    return gradient;
}

QLinearGradient goldLeaf(const QRectF &rect)
{
    return downwards(rect, {0xFFF0B8, 0xE9BE5C, 0xB9852A, 0xE9BE5C});
}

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
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(std::min(scale, box.width() / std::max(ink.width(), 1.0)), scale);
    place.translate(-ink.center().x(), -ink.center().y());
    return place.map(outline);
}

void paintSoftRect(QPainter &painter, const QRectF &rect, qreal radius, qreal blur, const QColor &color)
{
    constexpr int layers = 16;
    painter.save();
    painter.setPen(Qt::NoPen);
    qreal covered = 0;
    for (int layer = 1; layer <= layers; ++layer) {
        const qreal depth = qreal(layer) / layers;
        const qreal wanted = color.alphaF() * depth * depth * (3 - 2 * depth);
        const qreal margin = blur * (2 * depth - 1);
        const QRectF shape = inset(rect, margin);
        if (shape.isEmpty())
            break;
        const qreal corner =
            std::min({std::max(radius - margin, 0.0), shape.width() / 2, shape.height() / 2});
        painter.setBrush(withAlpha(color, (wanted - covered) / (1 - covered)));
        painter.drawRoundedRect(shape, corner, corner);
        covered = wanted;
    }
    painter.restore();
}

void paintEmoji(QPainter &painter, const QRectF &rect, const QString &emoji)
{
    // The font holds bitmaps of this one size. Scaling them ourselves is smoother than what the text engine
    // does.
    constexpr int bitmapSize = 109;
    QFont font("Noto Color Emoji");
    font.setPixelSize(bitmapSize);
    const QFontMetrics metrics(font);
    QImage glyph(metrics.horizontalAdvance(emoji), metrics.height(), QImage::Format_ARGB32_Premultiplied);
    if (glyph.isNull())
        return;
    glyph.fill(Qt::transparent);
    {
        QPainter typesetter(&glyph);
        typesetter.setFont(font);
        typesetter.setPen(Qt::white);
        typesetter.drawText(0, metrics.ascent(), emoji);
    }

    QRectF target({}, QSizeF(glyph.size()).scaled(rect.size(), Qt::KeepAspectRatio));
    target.moveCenter(rect.center());
    const QSize pixels = painter.transform().mapRect(target).size().toSize();
    painter.drawImage(target, glyph.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace brushwork
