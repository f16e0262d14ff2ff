/*
 * Paints chips, dice and the table in layers, from the shadow up through a dark body and a lit
 * face to the highlights. Chips and dice are laid out on a tile of 100 by 100 that is mapped onto
 * their rectangle, so their measures read as percentages; the table uses the item's own units.
 * Each shadow has to stay within the bleed that its class declares.
 */
#include "ui/art/Pieces.h"

#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace {

const QRectF tile(0, 0, 100, 100);

// The list runs from high to low and the first value that fits wins, so 700 gets the colour of
// 500. The last line serves 0 and less.
QColor chipColor(int value)
{
    static constexpr std::pair<int, QRgb> from[] = {
        {10000, 0xB4841C}, {5000, 0x2A2D38}, {2000, 0xC93A8C}, {1000, 0x7B45D6},
        {500, 0xE07318},   {200, 0x128FA0},  {100, 0xD42F44},  {50, 0x1C9A5B},
        {20, 0xC99A12},    {10, 0x2B78E0},   {1, 0x66748F},
    };
    for (const auto &[least, color] : from) {
        if (value >= least)
            return color;
    }
    return 0xD42F44;
}

QString chipLabel(int value)
{
    // Only whole hundreds are shortened: 1500 becomes "1.5k", but 1250 stays "1250".
    if (value >= 1000 && value % 100 == 0)
        return QString::number(value / 1000.0) + u'k';
    return value > 0 ? QString::number(value) : QString();
}

// A little noise, so that the cloth does not look like plastic.
QImage weave()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Black with an alpha of 0 to 15. The seed is fixed, so that two tables of one look get
        // the same noise.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, int(qHashMulti(0, x, y) % 1021 % 16)));
    }
    return image;
}

} // namespace

void paintChip(QPainter &painter, const QRectF &rect, int value)
{
    const QColor color = chipColor(value);
    const QColor ivory(0xFAF7EE);
    // The mapping, pen and brush are undone at the end, so that a caller can paint many chips with
    // one painter.
    painter.save();
    mapOnto(painter, tile.size(), rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.darker(210));
    painter.drawEllipse(inset(tile, 0.5));
    painter.setBrush(downwards(tile, {color.lighter(122), color.darker(118)}));
    painter.drawEllipse(inset(tile, 2.5));

    painter.setPen(QPen(ivory, 11, Qt::SolidLine, Qt::FlatCap));
    // Angles are in sixteenths of a degree. Each spot is 18 degrees wide and centred on a multiple
    // of 45: spot 1 runs from 36 to 54. Flat caps keep it from growing beyond that.
    for (int spot = 0; spot < 8; ++spot)
        painter.drawArc(inset(tile, 8.5), (spot * 45 - 9) * 16, 18 * 16);

    painter.setPen(QPen(withAlpha(ivory, 0.85), 1.8));
    painter.setBrush(downwards(tile, {color.darker(165), color.darker(105)}));
    painter.drawEllipse(inset(tile, 18));

    const QString label = chipLabel(value);
    const QPainterPath digits = lettering(label, inset(tile, 24), label.size() <= 2 ? 35 : 29);
    painter.fillPath(digits.translated(0, 1.5), QColor(0, 0, 0, 110));
    painter.fillPath(digits, Qt::white);

    painter.setPen(Qt::NoPen);
    painter.setBrush(
        downwards(tile, {withAlpha(Qt::white, 0.22), withAlpha(Qt::white, 0), withAlpha(Qt::white, 0)}));
    painter.drawEllipse(inset(tile, 2.5));
    painter.restore();
}

void ChipFace::paint(QPainter &painter) const
{
    // Moved down by 0.05 of the width and blurred by 0.06, the shadow reaches 0.11, just inside
    // the bleed of 0.12.
    paintSoftRect(painter, bounds().translated(0, width() * 0.05), width() / 2, width() * 0.06,
                  {0, 0, 0, 140});
    paintChip(painter, bounds(), m_value);
}

void Die::paint(QPainter &painter) const
{
    mapOnto(painter, tile.size(), bounds());
    paintSoftRect(painter, tile.translated(0, 6), 22, 7, {0, 0, 0, 130});
    painter.setBrush(m_color.darker(135));
    painter.drawRoundedRect(tile, 22, 22);
    painter.setBrush(downwards(tile, {m_color.lighter(115), m_color.darker(108)}));
    // The face stops 6 short of the bottom, where the darker body shows as the die's thickness.
    painter.drawRoundedRect(tile.adjusted(1.5, 1, -1.5, -6), 21, 21);
    if (m_value < 1 || m_value > 6)
        return;

    // One bit for each place of a three by three grid.
    static constexpr int faces[] = {0b000010000, 0b001000100, 0b001010100,
                                    0b101000101, 0b101010101, 0b101101101};
    const bool pale = m_color.lightnessF() > 0.7F;
    const QColor ink = !pale ? QColor(Qt::white) : m_value == 1 ? QColor(0xCE2238) : QColor(0x1B2030);
    for (int place = 0; place < 9; ++place) {
        // The lowest bit is the top left place, and three bits make a row. A 2 has bits 2 and 6:
        // top right and bottom left.
        if (faces[m_value - 1] >> place & 1) {
            const int column = place % 3;
            const int row = place / 3;
            const QRectF pip = square({26.0 + column * 24, 24.0 + row * 24}, m_value == 1 ? 28 : 18);
            painter.setBrush(downwards(pip, {ink.darker(125), ink.lighter(140)}));
            painter.drawEllipse(pip);
        }
    }
}

void Felt::paint(QPainter &painter) const
{
    const auto outline = [this](qreal margin) {
        // Taking the margin off the corner keeps nested outlines parallel. With a radius of 140 on
        // 600 by 200, the corner is 100, and 80 at a margin of 20, which is still half the height
        // left.
        const qreal corner = std::max(std::min({m_radius, width() / 2, height() / 2}) - margin, 4.0);
        QPainterPath path;
        path.addRoundedRect(inset(bounds(), margin), corner, corner);
        return path;
    };

    // Below the item the shadow reaches 4 + 9 + 15 = 28, the whole bleed.
    paintSoftRect(painter, inset(bounds(), -4).translated(0, 9), m_radius + 4, 15, {0, 0, 0, 170});
    painter.fillPath(outline(0).translated(0, 7), QColor(0x24130A));
    painter.fillPath(outline(0), downwards(bounds(), {0x7C4A24, 0x5A3118, 0x46250F}));
    // Faint bands show no steps at their edges: smoothing them would cost a quarter of the felt's time.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The bands lie on one line and add up, so the rim is brightest along its middle. A rim of 20
    // gets widths of 14, 9 and 4.
    for (const qreal share : {0.7, 0.45, 0.2})
        painter.strokePath(outline(m_rim * 0.42), QPen(QColor(255, 205, 150, 17), m_rim * share));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(outline(0.75), QPen(QColor(0xA9753A), 1.5));

    QRadialGradient lamp(0.5, 0.44, 0.66);
    lamp.setCoordinateMode(QGradient::ObjectMode);
    lamp.setStops({{0, m_color.lighter(122)}, {0.55, m_color}, {1, m_color.darker(190)}});
    // The trim hides the cloth's edge, and the shadow within it is faint bands too.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(outline(m_rim), lamp);
    painter.fillPath(outline(m_rim), weave());
    // Each stroke starts at the rim's inner edge and reaches `depth` into the cloth. The first 3
    // units lie under all five strokes and the last 3 under one, which makes the shade fade
    // inwards.
    for (int depth = 3; depth <= 15; depth += 3)
        painter.strokePath(outline(m_rim + depth / 2.0), QPen(QColor(0, 0, 0, 22), depth));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(outline(m_rim + 22), QPen(QColor(255, 235, 180, 36), 1.5));
    painter.strokePath(outline(m_rim), QPen(goldLeaf(bounds()), 3));
}
