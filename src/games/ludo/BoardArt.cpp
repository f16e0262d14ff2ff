/*
 * Paints the board and the pawns. The board takes its points from the same paths that the tokens
 * follow, counted in squares from the middle, and area() scales them to painting units. Plain
 * squares go down first, then each colour's yard and path over them, and the medal last, over the
 * point where the centre triangles meet. The helpers expect no pen, so whoever sets one puts it
 * back.
 */
#include "games/ludo/BoardArt.h"

#include "games/ludo/Layout.h"
#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace ludo {

namespace {

// Painted at this many units a square, around the board's middle.
constexpr qreal unit = 40;
const QColor ivory(0xFFFDF6);
const QColor parchment(0xEFE7D2);
const QColor grout(0xB7AA8B);

QRectF area(QPointF centre, qreal squares)
{
    return square(centre * unit, squares * unit);
}

QLinearGradient enamel(const QRectF &rect, const QColor &tint)
{
    return downwards(rect, {tint.lighter(116), tint.darker(112)});
}

void paintSquare(QPainter &painter, QPointF centre, const std::optional<QColor> &tint)
{
    const QRectF tile = inset(area(centre, 1), 0.8);
    painter.setBrush(tint ? enamel(tile, *tint) : downwards(tile, {ivory, parchment}));
    painter.drawRoundedRect(tile, 3.5, 3.5);
}

void paintStar(QPainter &painter, QPointF centre, const QColor &color)
{
    QPolygonF points;
    // Ten corners, 36 degrees apart from the top, lie by turns 15 and 6.5 from the middle. The
    // shift of 1 downwards balances the star, whose top point reaches further than its lower ones.
    for (int i = 0; i < 10; ++i)
        points.append(centre * unit + QPointF(0, 1) + QLineF::fromPolar(i % 2 ? 6.5 : 15, 90 + i * 36).p2());
    painter.setBrush(color);
    painter.drawPolygon(points);
}

// Points from one square towards the next.
void paintArrow(QPainter &painter, QPointF from, QPointF to, const QColor &color)
{
    // Neighbouring squares are one apart, so this has length 1 and the corners below count in
    // painting units. Points further apart would stretch the arrow.
    const QPointF ahead = to - from;
    const QPointF aside(-ahead.y(), ahead.x());
    QPolygonF points;
    for (const QPointF corner : {QPointF(12, 0), {0, 11}, {0, 4}, {-11, 4}, {-11, -4}, {0, -4}, {0, -11}})
        points.append(from * unit + ahead * corner.x() + aside * corner.y());
    painter.setBrush(color);
    painter.drawPolygon(points);
}

void paintYard(QPainter &painter, Colour colour, const QColor &tint)
{
    const QRectF yard = inset(area(yardCentre(colour), 6), 0.8);
    painter.setBrush(enamel(yard, tint));
    painter.drawRoundedRect(yard, 6, 6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(ivory, 0.35), 1.5));
    painter.drawRoundedRect(inset(yard, 14), 28, 28);
    painter.setPen(Qt::NoPen);

    const QRectF court = area(yardCentre(colour), 4.3);
    paintSoftRect(painter, court.translated(0, 4), 22, 7, QColor(0, 0, 0, 90));
    painter.setBrush(downwards(court, {ivory, parchment}));
    painter.drawRoundedRect(court, 22, 22);
    for (const Token token : tokensOf(colour)) {
        const QRectF spot = area(basePoint(token), 1.45);
        painter.setBrush(downwards(spot, {tint.darker(125), tint.lighter(110)}));
        painter.drawEllipse(spot);
        painter.setBrush(withAlpha(ivory, 0.62));
        // Leaves a ring of the darker fill around the pale middle.
        painter.drawEllipse(inset(spot, 4));
    }
}

void paintPath(QPainter &painter, Colour colour, const QColor &tint)
{
    const auto at = [colour](int count) { return pathPoint(colour, count); };
    // The lane's own squares are 52 to 56; the centre, 57, is the triangle below.
    for (int count = lastRingCount + 1; count < centreCount; ++count)
        paintSquare(painter, at(count), tint);
    paintSquare(painter, at(startCount), tint);
    paintStar(painter, at(startCount), ivory);
    // Has to agree with isSafe(), where 9 is the start plus starOffset.
    paintStar(painter, at(9), tint);
    paintArrow(painter, at(lastRingCount), at(lastRingCount + 1), tint);

    const QPointF edge = at(centreCount) * 1.48 * unit;
    // As long as `edge` and at right angles to it, so the triangle's two sides leave the middle at
    // 45 degrees to either side of it.
    const QPointF aside(-edge.y(), edge.x());
    QLinearGradient light({}, edge);
    light.setStops({{0, tint.lighter(130)}, {1, tint.darker(115)}});
    painter.setBrush(light);
    painter.setPen(QPen(ivory, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(QPolygonF({{}, edge + aside, edge - aside}));
    painter.setPen(Qt::NoPen);
}

} // namespace

void BoardArt::paint(QPainter &painter) const
{
    const QRectF whole = area({}, squaresAcross);
    mapOnto(painter, whole.size(), bounds());
    // The sheet starts at its top left corner; this moves the origin to the middle of the board,
    // from which the points are measured.
    painter.translate(-whole.topLeft());
    painter.setBrush(grout);
    painter.drawRoundedRect(whole, 7, 7);

    // One colour's path passes 51 of the 52 ring squares. Blue leaves out square 51, which Green's
    // path covers, so the two together paint the whole ring.
    for (const Colour colour : {Blue, Green}) {
        for (int count = startCount; count <= lastRingCount; ++count)
            paintSquare(painter, pathPoint(colour, count), std::nullopt);
    }
    for (const Colour colour : colours) {
        const QColor tint(m_tints.value(colour));
        paintYard(painter, colour, tint);
        paintPath(painter, colour, tint);
    }

    const QRectF medal = area({}, 0.8);
    painter.setBrush(goldLeaf(medal));
    painter.setPen(QPen(ivory, 1.5));
    painter.drawEllipse(medal);
    painter.setPen(Qt::NoPen);
    // Not undone, so anything painted after the star would shrink too.
    painter.scale(0.7, 0.7);
    paintStar(painter, {}, ivory);
}

void Pawn::paint(QPainter &painter) const
{
    mapOnto(painter, {80, 100}, bounds());
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawEllipse(QPointF(42, 86), 38, 16);

    QPainterPath body({30, 38});
    body.cubicTo({29, 58}, {18, 68}, {9, 77});
    body.cubicTo({2, 100}, {78, 100}, {71, 77});
    body.cubicTo({62, 68}, {51, 58}, {50, 38});
    body.closeSubpath();
    QPainterPath head;
    head.addEllipse(QPointF(40, 25), 20, 20);

    // A pale rim inside a dark one sets it off from squares of any colour, its own included.
    for (const QPen &rim : {QPen(QColor(20, 16, 30, 215), 11), QPen(ivory, 6.5)}) {
        // Half of each pen falls outside the shape: 5.5 of the dark one and 3.25 of the ivory,
        // which leaves 2.25 dark at the edge. Body and head get the same pen before the next
        // begins, so no dark line is left between them, and the fills below cover the inner
        // halves.
        painter.strokePath(body, rim);
        painter.strokePath(head, rim);
    }

    QLinearGradient side(8, 0, 72, 0);
    side.setStops({{0, m_color.darker(115)}, {0.33, m_color.lighter(130)}, {1, m_color.darker(175)}});
    painter.fillPath(body, side);
    // The shadow of the head on the neck. The head is painted afterwards and reaches down to 45,
    // so only the shadow's lower part, down to 50, stays in view.
    painter.setBrush(withAlpha(m_color.darker(220), 0.55));
    painter.drawEllipse(QPointF(40, 44), 11.5, 6);

    QRadialGradient gloss({33, 17}, 30);
    gloss.setStops({{0, ivory}, {0.22, m_color.lighter(135)}, {0.6, m_color}, {1, m_color.darker(160)}});
    painter.fillPath(head, gloss);
}

} // namespace ludo
