/*
 * Paints the printed layout of the cloth from the list of bet areas. paint() picks the areas to
 * draw, paintSpace() fills and letters each one, and the stitching goes on top at the end.
 * Rectangles are used as they stand in betSpaces(), so the item's implicit size is that of the
 * cloth.
 */
#include "games/betting/roulette/Cloth.h"

#include "games/betting/roulette/BetSpace.h"
#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace roulette {

namespace {

const QColor ivory(0xFBF4DF);
const QColor stitching(0xF0D48A);

QString caption(const BetSpace &space)
{
    // "1to18" becomes "1 to 18" and "even" becomes "EVEN". Dozens keep their case, or "1st 12"
    // would turn into "1ST 12".
    switch (space.betType) {
    case BetType::Row:
        return "2 to 1";
    case BetType::Low:
    case BetType::High:
        return QString(space.name).replace("to", " to ");
    case BetType::Dozen:
        return space.name;
    default:
        return space.name.toUpper();
    }
}

void paintSpace(QPainter &painter, const BetSpace &space)
{
    const bool straight = space.betType == BetType::Straight;
    const QRectF box = space.place;
    if (straight || space.betType == BetType::Red || space.betType == BetType::Black) {
        // The first winning number stands for the whole area: 1 gives the red of Red, and 2 the
        // black of Black.
        const QColor color = pocketColor(space.winningNumbers.first());
        painter.fillRect(box, downwards(box, {color.lighter(128), color, color.darker(125)}));
    } else {
        painter.fillRect(box, QColor(0, 30, 18, 70));
    }
    const qreal size = straight ? 38 : space.betType == BetType::Row ? 23 : 29;
    const QPainterPath letters = lettering(caption(space), inset(box, 8), size);
    painter.fillPath(letters.translated(0, 2), QColor(0, 0, 0, 110));
    painter.fillPath(letters, ivory);
}

} // namespace

Cloth::Cloth()
{
    setImplicitSize(clothSize.width(), clothSize.height());
}

void Cloth::paint(QPainter &painter) const
{
    // A large picture is painted in bands: each leaves out the areas, and their lettering, that lie outside
    // it. The margin holds the stitching and the letters' shadow.
    const QRectF band = painter.hasClipping() ? painter.clipBoundingRect().adjusted(-4, -4, 4, 4) : bounds();
    QList<QRectF> boxes;
    for (const BetSpace &space : betSpaces()) {
        if (!space.straddles() && band.intersects(space.place)) {
            paintSpace(painter, space);
            boxes.append(space.place);
        }
    }
    // The outlines wait until the areas are filled, because a neighbour's fill would cover half of
    // a shared seam.
    painter.setPen(QPen(stitching, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRects(boxes);
}

} // namespace roulette
