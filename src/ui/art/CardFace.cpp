/*
 * Draws playing cards as vector art on a sheet of 100 by 140 units, stretched to whatever
 * rectangle is asked for. `paintCard` tidies the name and picks a joker, a face or the back; a
 * face then draws its index and goes on to the ace, the pips or a court figure by rank. The two
 * items at the end wrap this for QML. Their paint methods can run on several threads at once, on
 * one copy of the item, so the code here reads only constants and members and keeps its working
 * state in locals and the painter.
 */
#include "ui/art/CardFace.h"

#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace {

// Cards are drawn on this sheet and scaled. The strip at its left holds the index, which a fanned hand leaves
// in view.
const QRectF sheet(0, 0, 100, 140);
// Spans 36 to 94 across and 30 to 134 down, so its middle is at x = 65, where the pips and figures
// are centred.
const QRectF pictureFrame(36, 30, 58, 104);
constexpr qreal cornerRadius = 8;
const QColor red(0xCE2238);
const QColor black(0x161A26);
const QColor gold(0xD9A63C);

// Names are split after two characters, so each suit code must stay two long. A rank may be
// longer, as "10" is.
const QStringList suits{"rp", "bl", "rs", "bp"};
const QStringList ranks{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};

QColor inkOf(const QString &suit)
{
    return suit.startsWith(u'r') ? red : black;
}

// The outline of a suit's sign in a square from -1 to 1.
QPainterPath outlineOf(const QString &suit)
{
    QPainterPath path;
    // Diamond and heart return early; club and spade go on to the stem. A code that matches none
    // of the tests ends up as a spade, so callers check the suit first.
    if (suit == "rp") {
        path.moveTo(0, -1);
        path.quadTo(0.34, -0.44, 0.8, 0);
        path.quadTo(0.34, 0.44, 0, 1);
        path.quadTo(-0.34, 0.44, -0.8, 0);
        path.quadTo(-0.34, -0.44, 0, -1);
        return path;
    }
    if (suit == "bl") {
        for (const QPointF leaf : {QPointF(0, -0.53), QPointF(-0.51, 0.17), QPointF(0.51, 0.17)})
            path.addEllipse(leaf, 0.45, 0.45);
        // Fills the gap in the middle: the leaves have a radius of 0.45 but their centres lie more
        // than 0.5 from it.
        path.addEllipse({0, 0}, 0.25, 0.25);
    } else {
        path.moveTo(0, 0.95);
        path.cubicTo(-0.3, 0.5, -0.95, 0.1, -0.95, -0.4);
        path.cubicTo(-0.95, -1, -0.15, -1.1, 0, -0.45);
        path.cubicTo(0.15, -1.1, 0.95, -1, 0.95, -0.4);
        path.cubicTo(0.95, 0.1, 0.3, 0.5, 0, 0.95);
        if (suit == "rs")
            return path;
        // The spade's body is the heart turned upside down, a little smaller and moved up. The
        // scale applies first, so the heart's tip at 0.95 goes to -0.86 * 0.95 - 0.18, about -1.
        path = QTransform::fromTranslate(0, -0.18).scale(0.95, -0.86).map(path);
    }
    path.moveTo(0.05, 0);
    path.quadTo(0.06, 0.75, 0.36, 1);
    path.lineTo(-0.36, 1);
    path.quadTo(-0.06, 0.75, -0.05, 0);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Maps the path and not the painter, so a gradient in `ink` is given in the caller's coordinates,
// as the ace does. The painter's own pen and brush play no part.
void paintSign(QPainter &painter, const QString &suit, QPointF centre, qreal side, const QBrush &ink)
{
    const QTransform place = QTransform::fromTranslate(centre.x(), centre.y()).scale(side / 2, side / 2);
    painter.fillPath(place.map(outlineOf(suit)), ink);
}

// Takes counts from 2 to 10; `at` throws for others.
void paintPips(QPainter &painter, const QString &suit, int count)
{
    // For each count, the heights (0 to 1) of the pips that come in pairs and of those down the middle.
    struct Layout {
        std::vector<qreal> pairs, middle;
    };
    static const std::array<Layout, 9> layouts{{
        {{}, {0.15, 0.85}},
        {{}, {0.05, 0.5, 0.95}},
        {{0.15, 0.85}, {}},
        {{0.1, 0.9}, {0.5}},
        {{0.05, 0.5, 0.95}, {}},
        {{0, 0.5, 1}, {0.25}},
        {{0, 0.5, 1}, {0.25, 0.75}},
        {{0, 0.333, 0.667, 1}, {0.5}},
        {{0, 0.333, 0.667, 1}, {0.167, 0.833}},
    }};
    // A seven takes entry 5: three pairs and one pip in the middle, at a quarter of the height.
    const Layout &layout = layouts.at(count - 2);
    // The frame keeps the index's sign from being counted as a pip.
    painter.setBrush(withAlpha(gold, 0.13));
    painter.setPen(QPen(withAlpha(gold, 0.8), 1));
    painter.drawRoundedRect(pictureFrame, 5, 5);
    const qreal side = count <= 3 ? 27 : count <= 6 ? 21 : 17;
    // Heights 0 and 1 become 43 and 121, each 13 units inside the frame. The pairs keep their
    // outer edges at 40 and 90 whatever the size of the pip.
    const auto pip = [&](qreal x, qreal height) {
        paintSign(painter, suit, {x, 43 + 78 * height}, side, inkOf(suit));
    };
    for (const qreal height : layout.pairs) {
        pip(40 + side / 2, height);
        pip(90 - side / 2, height);
    }
    for (const qreal height : layout.middle)
        pip(65, height);
}

void paintAce(QPainter &painter, const QString &suit)
{
    // The circle begins at y = 64, just below the index's sign, which ends at 61.5. That lets it
    // reach left past the picture frame.
    const QPointF centre(60, 97);
    painter.setBrush(withAlpha(gold, 0.13));
    painter.setPen(QPen(gold, 1));
    painter.drawEllipse(centre, 33, 33);
    const QColor ink = inkOf(suit);
    paintSign(painter, suit, centre, 48, downwards(square(centre, 48), {ink.lighter(135), ink}));
}

// Outlined with whatever pen the painter has, and leaves its brush changed. The beads below work
// the same way.
void paintShape(QPainter &painter, const QBrush &brush, const QList<QPointF> &corners)
{
    painter.setBrush(brush);
    painter.drawPolygon(QPolygonF(corners));
}

void paintBeads(QPainter &painter, const QColor &color, qreal radius, std::initializer_list<QPointF> places)
{
    painter.setBrush(color);
    for (const QPointF place : places)
        painter.drawEllipse(place, radius, radius);
}

// The figures are drawn around the middle of the face.
void paintHeadwear(QPainter &painter, const QString &rank, const QColor &robe)
{
    // The gradient is vertical, so only the rectangle's top and bottom count: -36 to -8, the
    // height of the headwear.
    const QBrush metal = goldLeaf({0, -36, 1, 28});
    if (rank == "k") {
        paintShape(painter, metal,
                   {{-14, -9}, {-19, -30}, {-8, -21}, {0, -34}, {8, -21}, {19, -30}, {14, -9}});
        paintBeads(painter, robe, 2.4, {{-19, -31}, {0, -35}, {19, -31}, {0, -15}});
    } else if (rank == "q") {
        paintShape(painter, metal,
                   {{-12, -12},
                    {-16, -25},
                    {-9, -20},
                    {-6, -29},
                    {0, -21},
                    {6, -29},
                    {9, -20},
                    {16, -25},
                    {12, -12}});
        paintBeads(painter, Qt::white, 2, {{-16, -26}, {-6, -30}, {6, -30}, {16, -26}});
    } else if (rank == "j") {
        // The feather goes first, so that the cap covers its lower end.
        paintShape(painter, metal, {{4, -20}, {10, -33}, {22, -37}, {18, -26}});
        paintShape(painter, robe, {{-15, -9}, {-20, -18}, {-9, -26}, {10, -25}, {19, -17}, {15, -9}});
        paintShape(painter, gold, {{-15, -8}, {-16, -13}, {16, -13}, {15, -8}});
    } else {
        // Any other rank gets the jester's cap. `paintJoker` relies on this by passing no rank.
        paintShape(painter, gold, {{-9, -9}, {0, -36}, {9, -9}});
        paintShape(painter, robe,
                   {{-13, -8},
                    {-17, -19},
                    {-23, -16},
                    {-17, -28},
                    {-7, -22},
                    {0, -9},
                    {7, -22},
                    {17, -28},
                    {23, -16},
                    {17, -19},
                    {13, -8}});
        paintBeads(painter, gold, 2.6, {{-23, -13}, {0, -37}, {23, -13}});
    }
}

void paintFigure(QPainter &painter, const QString &rank, const QColor &robe)
{
    const QColor hair = rank == "k" ? QColor(0xE4E1DC) : rank == "q" ? QColor(0x5A3220) : QColor(0xB5742C);
    const QPen outline(withAlpha(black, 0.75), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Painted from back to front: hair, robe, collar, head, beard, headwear, features. The order
    // matters, since each part hides the edges of those before it.
    painter.setPen(outline);
    painter.setBrush(hair);
    painter.drawRoundedRect(QRectF(-17, -16, 34, rank == "q" ? 46 : 29), 13, 13);
    painter.setBrush(downwards({0, 16, 1, 44}, {robe.lighter(125), robe.darker(135)}));
    // Runs down to 88, well past the frame's lower edge at 58 in these coordinates; the clip in
    // `paintCourt` cuts it off.
    painter.drawRoundedRect(QRectF(-28, 18, 56, 70), 20, 20);
    paintShape(painter, goldLeaf({0, 12, 1, 24}),
               {{-8, 13}, {-21, 22}, {-11, 25}, {-9, 32}, {0, 28}, {9, 32}, {11, 25}, {21, 22}, {8, 13}});
    painter.setBrush(QColor(0xFBD9B5));
    painter.drawEllipse(QPointF(0, 1), 12.5, 15);
    if (rank == "k")
        paintShape(painter, hair,
                   {{-12.5, 3}, {-7, 8}, {0, 5.5}, {7, 8}, {12.5, 3}, {10, 17}, {0, 26}, {-10, 17}});
    paintHeadwear(painter, rank, robe);

    // Without this the eyes would get the outline too.
    painter.setPen(Qt::NoPen);
    paintBeads(painter, black, 1.4, {{-5, -1}, {5, -1}});
    painter.setPen(QPen(red.darker(115), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. From 210 to
    // 330 degrees passes the bottom of the oval, which makes a smile.
    painter.drawArc(QRectF(-4.5, 4, 9, 7), 210 * 16, 120 * 16);
}

void paintCourt(QPainter &painter, const QString &suit, const QString &rank, const QColor &robe)
{
    QPainterPath frame;
    frame.addRoundedRect(pictureFrame, 5, 5);
    painter.fillPath(frame, downwards(pictureFrame, {0xFFF6DA, 0xF3D896}));
    painter.save();
    // Intersects, because a large picture is painted in bands, each clipped to its own rows.
    // Replacing that clip would let one thread write into the rows of another.
    painter.setClipPath(frame, Qt::IntersectClip);
    painter.translate(pictureFrame.center().x(), 76);
    paintFigure(painter, rank, robe);
    if (!suit.isEmpty())
        paintSign(painter, suit, {0, 44}, 17, Qt::white);
    painter.restore();
    // Stroked after the clip is gone, or the outer half of the line would be cut away.
    painter.strokePath(frame, QPen(gold, 1.4));
}

void paintJoker(QPainter &painter, const QColor &color)
{
    // Five letters, 24 units apart, start at 7, 31, 55, 79 and 103 and end at 125, all left of the
    // picture frame.
    qreal top = 7;
    for (const QChar letter : QStringLiteral("JOKER")) {
        painter.fillPath(lettering(letter, {5, top, 26, 22}, 25), color);
        top += 24;
    }
    paintCourt(painter, {}, {}, color);
}

void paintBack(QPainter &painter)
{
    const QRectF field = inset(sheet, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(downwards(field, {0xA82446, 0x560F26}));
    painter.drawRoundedRect(field, 5, 5);
    // Odd rows start one column later, which staggers the signs: six in an even row, five in an
    // odd one. They run from 17.5 to 82.5 across and 17.5 to 122.5 down, centred on the sheet.
    for (int row = 0; row < 15; ++row) {
        for (int column = row % 2; column < 11; column += 2)
            paintSign(painter, "rp", {17.5 + 6.5 * column, 17.5 + 7.5 * row}, 10, withAlpha(gold, 0.25));
    }
    painter.setPen(QPen(goldLeaf(field), 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inset(field, 4), 3, 3);
    painter.setBrush(QColor(0x5E112A));
    painter.drawEllipse(sheet.center(), 21, 21);
    paintSign(painter, "bp", sheet.center(), 25, goldLeaf(square(sheet.center(), 25)));
}

void paintFace(QPainter &painter, const QString &suit, const QString &rank)
{
    const QColor ink = inkOf(suit);
    // The box for "10" is wider, up to the picture frame at 36, so that its two digits are
    // narrowed less.
    painter.fillPath(lettering(rank.toUpper(), {5, 7, rank == "10" ? 31.0 : 27.0, 27}, 33), ink);
    paintSign(painter, suit, {18.5, 50}, 23, ink);
    if (rank == "a")
        paintAce(painter, suit);
    else if (const int count = rank.toInt())
        paintPips(painter, suit, count);
    else
        paintCourt(painter, suit, rank, ink == red ? red : QColor(0x27408F));
}

} // namespace

// Stricter than `paintCard`: "BPK" and "bl7_" are painted as cards but are refused here.
bool isPackCard(const QString &name)
{
    return suits.contains(name.left(2)) && ranks.contains(name.mid(2));
}

void paintCard(QPainter &painter, const QRectF &rect, const QString &name)
{
    painter.save();
    mapOnto(painter, sheet.size(), rect);
    painter.setPen(QPen(QColor(0xB8B2A2), 0.7));
    painter.setBrush(downwards(sheet, {0xFFFFFF, 0xF4F0E4}));
    // Inset by half the pen's width, so the border's outer edge falls on the edge of the sheet.
    painter.drawRoundedRect(inset(sheet, 0.35), cornerRadius, cornerRadius);

    // "BPK" becomes "bpk" and "bl7_" becomes "bl7". Only one underscore is dropped.
    QString plain = name.toLower();
    if (plain.endsWith(u'_'))
        plain.chop(1);
    if (plain == "jkr1" || plain == "jkr2")
        paintJoker(painter, plain == "jkr1" ? red : QColor(0x5B34B0));
    else if (suits.contains(plain.left(2)) && ranks.contains(plain.mid(2)))
        paintFace(painter, plain.left(2), plain.mid(2));
    else
        paintBack(painter);
    painter.restore();
}

namespace {

// The names of the pack as the tables send them, the two jokers, and the back.
const QStringList &packNames()
{
    // Built once: 4 * 13 cards and three more, 55 in all. Spelling matters, since a picture is
    // looked up by the name as it was set: one painted ahead for "rs10" is not found for "RS10".
    static const QStringList names = [] {
        QStringList names{"jkr1", "jkr2", ""};
        for (const QString &suit : suits) {
            for (const QString &rank : ranks)
                names.append(suit + rank);
        }
        return names;
    }();
    return names;
}

} // namespace

CardFace::CardFace(QQuickItem *parent) : Drawing(parent)
{
    // `paintsPack` is not part of the look, which takes only properties that notify through
    // `lookChanged`, so it needs a connection of its own.
    connect(this, &CardFace::paintsPackChanged, this, &QQuickItem::polish);
}

void CardFace::updatePolish()
{
    Drawing::updatePolish();
    // With `paintsPack` off the list stays empty, and `paintAhead` then lets go of the pictures
    // held so far.
    QList<std::function<void(Drawing &)>> pack;
    // The cast holds because the copy is made from this item's own class or the nearest base that
    // can be created, and `CardFace` itself can.
    for (const QString &name : m_paintsPack ? packNames() : QStringList())
        pack.append([name](Drawing &copy) { static_cast<CardFace &>(copy).m_name = name; });
    paintAhead(pack);
}

void CardFace::paint(QPainter &painter) const
{
    // One sheet unit in the item's coordinates. The shadow reaches 2 + 4 = 6 units below the card,
    // within the 7 in a hundred that `bleed` allows; a larger one needs more bleed or is cut off.
    const qreal unit = width() / sheet.width();
    paintSoftRect(painter, bounds().translated(-0.5 * unit, 2 * unit), cornerRadius * unit, 4 * unit,
                  {0, 0, 0, 120});
    paintCard(painter, bounds(), m_name);
}

void SuitSign::paint(QPainter &painter) const
{
    const QString suit = m_suit.toLower();
    // An unknown suit paints nothing; without the check it would come out as a spade.
    if (suits.contains(suit))
        paintSign(painter, suit, bounds().center(), std::min(width(), height()),
                  m_color.isValid() ? m_color : inkOf(suit));
}
