/*
 * Paints the ball of a bet code and the face of the wheel, both in a 100 by 100 design space that
 * is fitted to the item. paintSlices() colours both, giving equal shares to a code with several
 * colours. The wheel is drawn by turning the painter one segment at a time, so each loop relies on
 * its turns adding up to a full circle.
 */
#include "games/betting/colorprediction/Art.h"

#include "games/betting/colorprediction/Colors.h"
#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace colorprediction {

namespace {

const QRectF disc(0, 0, 100, 100);

QColor shadeOf(const QString &color)
{
    // Any colour other than green and red gets the last shade.
    return QColor(color == green ? 0x1C9A5B : color == red ? 0xC8283C : 0x7B45D6);
}

// A slice of a circle, shared equally among the colours, clockwise from `start` degrees past the top.
void paintSlices(QPainter &painter, const QRectF &circle, const QStringList &colors, qreal start, qreal span)
{
    // The minimum of 1 avoids a division by zero for an empty list, which then paints nothing.
    const qreal share = span / static_cast<qreal>(std::max<qsizetype>(colors.size(), 1));
    for (const QString &color : colors) {
        QPainterPath slice(circle.center());
        // Qt measures angles anticlockwise from three o'clock, so 90 - start begins at the top and
        // the negative sweep runs clockwise.
        slice.arcTo(circle, 90 - start, -share);
        painter.fillPath(slice, shadeOf(color));
        start += share;
    }
}

} // namespace

void ColorBall::paint(QPainter &painter) const
{
    mapOnto(painter, disc.size(), bounds());
    // 225 degrees is the lower left: of two colours, the first fills the upper left half.
    paintSlices(painter, disc, m_onBoard ? boardColors(m_code) : wheelColors(m_code), 225, 360);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        downwards(disc, {QColor(255, 255, 255, 120), QColor(255, 255, 255, 0), QColor(0, 0, 0, 120)}));
    painter.drawEllipse(disc);
    painter.setBrush(downwards(disc, {Qt::white, QColor(0xD9D6CC)}));
    painter.drawEllipse(inset(disc, 21));
    const QString name = betName(m_code);
    // A code that is its own name is set large; a longer name needs the small size to fit.
    painter.fillPath(lettering(name, inset(disc, 26), name == m_code ? 42 : 17), QColor(0x1A1F33));
}

void WheelFace::paint(QPainter &painter) const
{
    // Centred on the origin, so that rotating the painter turns the face in place. The inset
    // leaves the gold disc visible as a rim.
    const QRectF face = inset(disc, 4).translated(-disc.center());
    const qreal span = 360 / static_cast<qreal>(segments.size());
    mapOnto(painter, disc.size(), bounds());
    painter.setPen(Qt::NoPen);
    painter.setBrush(goldLeaf(disc));
    painter.drawEllipse(disc);
    painter.translate(disc.center());

    for (const QString &code : segments) {
        // Starts half a segment back, which centres the first segment on the top.
        paintSlices(painter, face, wheelColors(code), -span / 2, span);
        // Keeps the quarter turn of a word label from adding to the turn between segments.
        painter.save();
        if (const QString name = betName(code); name == code) {
            painter.fillPath(lettering(name, {-7, -43, 14, 14}, 12), Qt::white);
            if (name == "6" || name == "9") // upside down, each would pass for the other
                painter.fillRect(QRectF(-3, -30.2, 6, 1), Qt::white);
        } else {
            // Turns the x axis to point outwards, so words read from the hub to the rim.
            painter.rotate(-90);
            painter.fillPath(lettering(name.toUpper(), {20, -4, 23, 8}, 6), Qt::white);
        }
        painter.restore();
        painter.rotate(span);
    }
    // The loop has come full circle; half a segment more puts the painter on a border between two
    // segments.
    painter.rotate(span / 2);
    // A loop of its own, because the next slice would cover half of a line drawn along with its
    // segment.
    for (qsizetype i = 0; i < segments.size(); ++i) {
        painter.setPen(QPen(QColor(0xFFE9A8), 0.6));
        painter.drawLine(QLineF(0, 0, 0, face.top()));
        painter.setPen(QPen(QColor(0x7A5414), 0.3));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(0, -48), 1.3, 1.3);
        painter.rotate(span);
    }

    // Shades the hub and the rim, and is clear from 0.65 to 0.93 of the radius.
    QRadialGradient depth({0, 0}, face.right());
    depth.setStops({{0.3, QColor(0, 0, 0, 130)},
                    {0.65, QColor(0, 0, 0, 0)},
                    {0.93, QColor(0, 0, 0, 0)},
                    {1, QColor(0, 0, 0, 110)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(depth);
    painter.drawEllipse(face);
}

} // namespace colorprediction
