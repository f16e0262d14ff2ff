/*
 * Paints emoji, line icons and arcs, each fitted to its item. An icon is looked up by name in a
 * table of polylines and circular arcs, then stroked with a single pen on a grid of 24 by 24.
 */
#include "ui/art/Symbols.h"

#include "ui/art/Brushwork.h"

using namespace brushwork;

namespace {

// An icon on a grid of 24 by 24.
struct Strokes {
    struct Bend {
        QPointF centre;
        qreal radius;
        // Degrees run anticlockwise from three o'clock, and the defaults give a full circle. In
        // "refresh", 30 and 300 leave a gap of 60 degrees on the right, by the arrowhead.
        int from = 0;
        int degrees = 360;
    };

    std::vector<QList<QPointF>> lines;
    std::vector<Bend> bends;
};

// Built at the first call. The language makes that initialisation safe between threads, which
// matters because workers paint at the same time.
const QHash<QString, Strokes> &icons()
{
    // Polylines are not closed by themselves, so the first point is repeated at the end.
    static const QList<QPointF> speaker{{3, 9}, {7, 9}, {12, 5}, {12, 19}, {7, 15}, {3, 15}, {3, 9}};
    static const QHash<QString, Strokes> icons{
        {"back", {{{{15, 5}, {8, 12}, {15, 19}}}}},
        {"next", {{{{9, 5}, {16, 12}, {9, 19}}}}},
        {"up", {{{{5, 15}, {12, 8}, {19, 15}}}}},
        {"down", {{{{5, 9}, {12, 16}, {19, 9}}}}},
        {"close", {{{{6, 6}, {18, 18}}, {{18, 6}, {6, 18}}}}},
        {"check", {{{{5, 13}, {10, 18}, {19, 7}}}}},
        {"plus", {{{{12, 5}, {12, 19}}, {{5, 12}, {19, 12}}}}},
        {"minus", {{{{5, 12}, {19, 12}}}}},
        {"menu", {{{{4, 6}, {20, 6}}, {{4, 12}, {20, 12}}, {{4, 18}, {20, 18}}}}},
        {"info", {{{{12, 11.5}, {12, 17}}, {{12, 7.4}, {12, 7.5}}}, {{{12, 12}, 10}}}},
        {"help",
         {{{{12, 12.4}, {12, 13.4}}, {{12, 17}, {12, 17.1}}}, {{{12, 12}, 10}, {{12, 9.6}, 2.8, -90, 260}}}},
        {"history", {{{{12, 7}, {12, 12}, {16, 14}}}, {{{12, 12}, 10}}}},
        {"refresh", {{{{20, 3.5}, {20, 8.5}, {15, 8.5}}}, {{{12, 12}, 8, 30, 300}}}},
        {"sound", {{speaker}, {{{12, 12}, 5, -40, 80}, {{12, 12}, 9.5, -45, 90}}}},
        {"mute", {{speaker, {{16.5, 9.5}, {21.5, 14.5}}, {{21.5, 9.5}, {16.5, 14.5}}}}},
        {"share",
         {{{{8.6, 10.6}, {15.4, 6.6}}, {{8.6, 13.4}, {15.4, 17.4}}},
          {{{6, 12}, 2.8}, {{18, 5}, 2.8}, {{18, 19}, 2.8}}}},
        {"copy", {{{{9, 9}, {20, 9}, {20, 20}, {9, 20}, {9, 9}}, {{4, 15}, {4, 4}, {15, 4}}}}},
        {"eye", {{}, {{{12, 17}, 11.2, 27, 126}, {{12, 7}, 11.2, 207, 126}, {{12, 12}, 2.2}}}},
        {"settings",
         {{{{3, 7}, {12, 7}}, {{18, 7}, {21, 7}}, {{3, 17}, {6, 17}}, {{12, 17}, {21, 17}}},
          {{{15, 7}, 3}, {{9, 17}, 3}}}},
        {"exit",
         {{{{10, 4}, {4, 4}, {4, 20}, {10, 20}}, {{10, 12}, {21, 12}}, {{16, 7}, {21, 12}, {16, 17}}}}},
    };
    return icons;
}

} // namespace

void Emoji::paint(QPainter &painter) const
{
    paintEmoji(painter, bounds(), m_text);
}

void Icon::paint(QPainter &painter) const
{
    mapOnto(painter, {24, 24}, bounds());
    // The round caps turn lines a tenth of a unit long, like the one above the stem of "info",
    // into dots.
    painter.setPen(QPen(m_color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // An unknown name gives empty strokes, and nothing is painted.
    const Strokes strokes = icons().value(m_name);
    for (const auto &line : strokes.lines)
        painter.drawPolyline(QPolygonF(line));
    for (const auto &bend : strokes.bends)
        painter.drawArc(square(bend.centre, 2 * bend.radius), bend.from * 16, bend.degrees * 16);
}

void Arc::paint(QPainter &painter) const
{
    if (degrees() == 0)
        return;
    painter.setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::RoundCap));
    // Starts at the top; the minus sign makes it clockwise. Half the thickness is taken off each
    // side, so that the stroke stays inside the item.
    painter.drawArc(inset(bounds(), m_thickness / 2), 90 * 16, -degrees() * 16);
}

// Uses the whole degrees that paint() uses, so sweeps of 0.5 and 0.501 are one look, 180 degrees.
QString Arc::look() const
{
    return QString::asprintf("%d %g %x", degrees(), m_thickness, m_color.rgba());
}
