#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Strokes that the drawings have in common.
namespace brushwork {

QColor withAlpha(QColor color, qreal alpha);
QRectF inset(const QRectF &rect, qreal margin);
QRectF square(QPointF centre, qreal side);

// Evenly spaced colours, from the top of `rect` to its bottom.
QLinearGradient downwards(const QRectF &rect, std::initializer_list<QColor> colors);
QLinearGradient goldLeaf(const QRectF &rect);

// Makes `design`, a size with its origin at the top left, fill `target`.
void mapOnto(QPainter &painter, QSizeF design, const QRectF &target);

// Bold text as an outline whose ink is centred in `box`, narrowed if it would not fit.
QPainterPath lettering(const QString &text, const QRectF &box, qreal fontSize);

// A rounded rectangle whose edge fades over `blur` to either side.
void paintSoftRect(QPainter &painter, const QRectF &rect, qreal radius, qreal blur, const QColor &color);
void paintEmoji(QPainter &painter, const QRectF &rect, const QString &emoji);

} // namespace brushwork
