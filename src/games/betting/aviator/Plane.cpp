/*
 * Paints a jet from layered shapes in a 200 by 120 design space, and a mountain ridge from random
 * corners in item coordinates. Plane::paint() goes from the far parts to the near ones, so the
 * order of its calls is the order of depth. Its helpers share one painter and leave the pen at
 * NoPen for whichever comes next.
 */
#include "games/betting/aviator/Plane.h"

#include "platform/Random.h"
#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace aviator {

namespace {

// Straight edges with softened corners.
void paintSurface(QPainter &painter, const QPolygonF &corners, std::initializer_list<QColor> colors)
{
    const QBrush skin = downwards(corners.boundingRect(), colors);
    // The outline takes the same gradient as the fill, so its round joins are what softens the
    // corners.
    painter.setPen(QPen(skin, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(skin);
    painter.drawPolygon(corners);
    // paintFuselage() sets no pen of its own, and would outline its last polygon with one left
    // over from here.
    painter.setPen(Qt::NoPen);
}

void paintFuselage(QPainter &painter)
{
    QPainterPath body({10, 52});
    body.cubicTo({60, 46}, {110, 41}, {146, 46});
    body.cubicTo({170, 49}, {188, 56}, {198, 62});
    body.cubicTo({180, 71}, {150, 76}, {110, 76});
    body.cubicTo({70, 76}, {36, 72}, {10, 68});
    body.closeSubpath();
    painter.fillPath(body, downwards(body.boundingRect(), {0xFFFFFF, 0xF6F1E4, 0xCFC9D6, 0x7C7899}));

    QPainterPath stripe({10, 58});
    stripe.cubicTo({70, 60}, {130, 62}, {200, 57});
    stripe.lineTo(200, 63);
    stripe.cubicTo({130, 70}, {70, 66}, {10, 62});
    // Cut to the body, since the stripe runs on to x = 200 and the body ends at 198.
    painter.fillPath(stripe & body, QColor(0xD42F44));
    QPainterPath nose;
    nose.addEllipse(QPointF(200, 60), 25, 30);
    painter.fillPath(nose & body, goldLeaf({0, 50, 1, 24}));

    // The exhaust spans y from 50.5 to 69.5, centred on 60, half the design height.
    painter.setBrush(downwards({0, 50, 1, 20}, {0x8D93AD, 0x3A3F58, 0x1B1E2E}));
    painter.drawPolygon(QPolygonF({{1, 54}, {13, 50.5}, {13, 69.5}, {1, 66}}));
}

void paintCanopy(QPainter &painter)
{
    QPainterPath glass({108, 46});
    glass.cubicTo({120, 28}, {146, 29}, {164, 50});
    glass.quadTo({134, 53}, {108, 46});
    painter.setPen(QPen(QColor(0xB9852A), 1.5));
    painter.setBrush(downwards(glass.boundingRect(), {0xBDF0FF, 0x2B9BE0, 0x143B7A}));
    painter.drawPath(glass);

    QPainterPath gleam({119, 41});
    gleam.quadTo({128, 34}, {140, 37});
    painter.strokePath(gleam, QPen(withAlpha(Qt::white, 0.85), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setPen(Qt::NoPen);
}

} // namespace

void Plane::paint(QPainter &painter) const
{
    // The implicit size of 170 by 102 is this space times 0.85, so the jet keeps its proportions
    // there.
    mapOnto(painter, {200, 120}, bounds());
    paintSurface(painter, {{{112, 48}, {78, 22}, {64, 22}, {74, 50}}}, {0xA81E33, 0x6E1222});
    paintSurface(painter, {{{58, 50}, {26, 10}, {11, 10}, {20, 54}}}, {0xFF5F6D, 0xD42F44, 0xA81E33});
    paintSurface(painter, {{{32, 18}, {26, 10}, {11, 10}, {12.6, 18}}}, {0xFFF0B8, 0xE9BE5C});
    paintFuselage(painter);
    paintCanopy(painter);
    paintSurface(painter, {{{46, 65}, {18, 84}, {6, 84}, {20, 64}}}, {0xD42F44, 0xFF5F6D});
    paintSurface(painter, {{{136, 68}, {70, 112}, {50, 112}, {76, 68}}}, {0xA81E33, 0xE23A4E, 0xFF6B76});
    // The gold tip follows the wing's edges up to y = 104: 50 + 26 * 8 / 44 = 54.7 on the left and
    // 70 + 66 * 8 / 44 = 82 on the right. Moving a wing corner means working these out again.
    paintSurface(painter, {{{82, 104}, {70, 112}, {50, 112}, {54.7, 104}}}, {0xFFF0B8, 0xE9BE5C});
    painter.setPen(QPen(withAlpha(Qt::white, 0.55), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(134, 69), QPointF(85, 102));
}

void Skyline::paint(QPainter &painter) const
{
    // Started from the peak count, so that a repaint draws the same ridge again.
    Random random(m_peaks);
    const int corners = 2 * m_peaks;
    QPolygonF ridge{bounds().bottomLeft(), QPointF(0, height() * 0.6)};
    for (int corner = 1; corner < corners; ++corner) {
        // Odd corners are peaks and even ones valleys, as y grows downwards: 12 peaks give corners
        // 1 to 23, with 11 valleys between.
        const qreal depth = corner % 2 ? random.real(0, 0.4) : random.real(0.45, 0.75);
        // A shift of up to 0.3 either way leaves neighbours at least 0.4 of a step apart, so the
        // ridge never doubles back.
        ridge.append({width() * (corner + random.real(-0.3, 0.3)) / corners, height() * depth});
    }
    // The same height as the left end, which lets copies join without a step.
    ridge << QPointF(width(), height() * 0.6) << bounds().bottomRight();
    painter.setBrush(downwards(bounds(), {m_color.lighter(125), m_color.darker(135)}));
    painter.drawPolygon(ridge);
}

} // namespace aviator
