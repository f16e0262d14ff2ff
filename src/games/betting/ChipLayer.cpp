/*
 * Turns the state of a Chips into textured quads and hands them to the scene graph as one node.
 * The model's moved signal asks for a polish, updatePolish() lays the corners out, and
 * updatePaintNode() copies them into the node. The painting step therefore reads m_corners and
 * leaves the model alone. The atlas, the corner order and the index order must agree with one
 * another, or chips show the wrong face or a torn one.
 */
#include "games/betting/ChipLayer.h"

#include "games/betting/Game.h"
#include "ui/art/Brushwork.h"
#include "ui/art/Pieces.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

namespace betting {

namespace {

constexpr int cell = 128;
constexpr int face = 104; // the rest of a cell is for the shadow
// A returning chip grows by this share of its size along its way: one of 34 ends at 40.8.
constexpr double returnGrowth = 0.2;

// One row of cells in the order of chipValues, so five values give 640 by 128 pixels. addChip()
// finds a face by that order.
QImage paintAtlas()
{
    QImage atlas(cell * chipValues.size(), cell, QImage::Format_ARGB32_Premultiplied);
    atlas.fill(Qt::transparent);
    QPainter painter(&atlas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const int value : chipValues) {
        const QRectF rect = brushwork::square({cell / 2.0, cell / 2.0}, face);
        brushwork::paintSoftRect(painter, rect.translated(0, 3), face / 2.0, 7, {0, 0, 0, 150});
        paintChip(painter, rect, value);
        // Moves the origin one cell to the right, so the same rect serves the next value.
        painter.translate(cell, 0);
    }
    return atlas;
}

struct Pose {
    QPointF centre;
    double angle = 0;
};

// A low-discrepancy sequence: an even scatter that shows no grid.
const std::array<Pose, Chips::landingPoints> scatter = [] {
    // Computed once, so a landing point keeps its pose from frame to frame. The counter rises in
    // the last statement of the loop, after its other uses. Point 1 has a nudge of about 0.034, so
    // it lies at about (0.289, 0.036) of the area, turned by 0.118 radians.
    std::array<Pose, Chips::landingPoints> poses;
    const auto fraction = [](double x) { return x - std::floor(x); };
    for (int i = 0; Pose & pose : poses) {
        const double nudge = 0.04 * std::sin(i * i);
        pose.centre = {fraction(0.5 + i * 0.754878 + nudge), fraction(0.5 + i * 0.569840 - nudge)};
        pose.angle = fraction(i++ * 0.618034) - 0.5;
    }
    return poses;
}();

Pose poseOf(Chips::Position position, const std::vector<QRectF> &areas)
{
    const QRectF &area = areas[position.place];
    // Both of these points are negative, so they must be dealt with before the point is used as an
    // index into scatter.
    if (position.point == Chips::centre || position.point == Chips::pile)
        return {area.center()};
    const auto &[unit, angle] = scatter[position.point];
    return {{area.x() + unit.x() * area.width(), area.y() + unit.y() * area.height()}, angle};
}

void addChip(std::vector<ChipLayer::Vertex> &corners, int value, const Pose &pose, double size)
{
    constexpr float width = 1.0F / chipValues.size();
    // Finds the first chip value that is not below the given one: 70 takes the face of 100, in
    // column 2. The search stops before the last entry, so a value above 5000 still gets the last
    // column.
    const auto column =
        std::lower_bound(chipValues.begin(), chipValues.end() - 1, value) - chipValues.begin();
    const float left = static_cast<float>(column) * width;
    // The size is that of the face, while the quad covers the whole cell with its shadow. A size
    // of 34 gives a half side of about 20.9.
    const auto reach = static_cast<float>(size * cell / face / 2);
    const float c = reach * std::cos(static_cast<float>(pose.angle));
    const float s = reach * std::sin(static_cast<float>(pose.angle));
    const auto x = static_cast<float>(pose.centre.x());
    const auto y = static_cast<float>(pose.centre.y());
    // The order is top left, top right, bottom left, bottom right, as setCorners() expects.
    corners.push_back({x - c + s, y - s - c, left, 0});
    corners.push_back({x + c + s, y + s - c, left + width, 0});
    corners.push_back({x - c - s, y - s + c, left, 1});
    corners.push_back({x + c - s, y + s + c, left + width, 1});
}

class ChipNode : public QSGGeometryNode
{
public:
    explicit ChipNode(QSGTexture *atlas) : m_atlas(atlas)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        m_material.setTexture(atlas);
        m_material.setFiltering(QSGTexture::Linear);
        m_material.setMipmapFiltering(QSGTexture::Linear);
        // The node does not take ownership of these two: they are members and go with it.
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

    void setCorners(const std::vector<ChipLayer::Vertex> &corners)
    {
        const auto count = static_cast<quint32>(corners.size());
        m_geometry.allocate(static_cast<int>(count), static_cast<int>(count / 4 * 6));
        std::copy(corners.begin(), corners.end(), m_geometry.vertexDataAsTexturedPoint2D());
        quint32 *index = m_geometry.indexDataAsUInt();
        // Two triangles share the edge between corners 1 and 2. The second chip, with corners 4 to
        // 7, gets the indexes 4, 5, 6, 6, 5, 7.
        for (quint32 first = 0; first < count; first += 4) {
            for (const quint32 corner : {0, 1, 2, 2, 1, 3})
                *index++ = first + corner;
        }
        // Without this the scene graph would not know that the vertices have changed.
        markDirty(DirtyGeometry);
    }

private:
    std::unique_ptr<QSGTexture> m_atlas;
    QSGGeometry m_geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0,
                           QSGGeometry::UnsignedIntType};
    QSGTextureMaterial m_material;
};

} // namespace

ChipLayer::ChipLayer()
{
    // Qt calls updatePaintNode() only for items with this flag.
    setFlag(ItemHasContents);
}

void ChipLayer::setChips(Chips *chips)
{
    if (m_chips)
        m_chips->disconnect(this);
    m_chips = chips;
    if (chips)
        connect(chips, &Chips::moved, this, &QQuickItem::polish);
    polish();
    emit chipsChanged();
}

void ChipLayer::addPlace(ChipPlace *place)
{
    m_places.append(place);
    polish();
}

const std::vector<ChipLayer::Vertex> &ChipLayer::layOut()
{
    m_corners.clear();
    if (!m_chips)
        return m_corners;

    // Lying chips come first, so those in the air are drawn over them.
    const std::vector<QRectF> areas = placeAreas();
    for (const Chips::Lying &chip : m_chips->uppermost())
        addChip(m_corners, chip.value, poseOf(chip.at, areas), m_chipSize);

    const Seconds now = m_chips->clock().now();
    for (const Chips::Flight &flight : m_chips->flights()) {
        const Seconds flown = now - flight.leavesAt;
        // A thrown chip stays hidden until it leaves. A returning one has already been taken from
        // the lying chips, so it must show at its start while it waits, or it would blink out for
        // the delay.
        if (flown < 0s && !flight.isReturn())
            continue;
        // A returning chip that still waits has a negative time, which is raised to 0. A flight
        // past its end stays at 1 until the model removes it.
        const double part = flown >= flight.duration ? 1 : std::max(0.0, flown / flight.duration);
        const Pose from = poseOf(flight.from, areas);
        const Pose to = poseOf(flight.to, areas);
        const Pose pose{from.centre + part * (to.centre - from.centre),
                        std::lerp(from.angle, to.angle, part)};
        addChip(m_corners, flight.value, pose,
                m_chipSize * (flight.isReturn() ? 1 + returnGrowth * part : 1));
    }
    return m_corners;
}

std::vector<QRectF> ChipLayer::placeAreas() const
{
    std::vector<QRectF> areas(m_chips->places().size());
    for (const ChipPlace *place : m_places) {
        // A destroyed item leaves a null pointer in the list and is passed over, as is one whose
        // name the model has not met.
        const qsizetype index = place ? m_chips->places().indexOf(place->name) : -1;
        if (index >= 0)
            areas[index] = mapRectFromItem(place, place->boundingRect());
    }
    return areas;
}

void ChipLayer::updatePolish()
{
    layOut();
    update();
}

QSGNode *ChipLayer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // With nothing to draw the node goes, and its texture with it; the next chip makes a new one.
    if (m_corners.empty()) {
        delete old;
        return nullptr;
    }
    // The picture is painted once and kept, while a texture belongs to the node it was made for.
    static const QImage atlas = paintAtlas();
    auto *node = old ? static_cast<ChipNode *>(old)
                     : new ChipNode(window()->createTextureFromImage(atlas, QQuickWindow::TextureHasMipmaps));
    node->setCorners(m_corners);
    return node;
}

void ChipPlace::setChipLayer(ChipLayer *chipLayer)
{
    m_chipLayer = chipLayer;
    if (chipLayer)
        chipLayer->addPlace(this);
    emit placeChanged();
}

} // namespace betting
