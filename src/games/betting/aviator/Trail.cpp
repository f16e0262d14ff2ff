/*
 * Builds the climb curve as one mesh of triangles, a faint area with a glowing line over it.
 * makeNode() writes the indices once, and updatePaintNode() rewrites all the vertices at each
 * update, so both must agree on the order of vertices within a sample. Changes of colour or size
 * ask for that update.
 */
#include "games/betting/aviator/Trail.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <cmath>

namespace aviator {

namespace {

constexpr int samples = 48;
constexpr float bend = 2.2F;

// The line from one side to the other: a halo that also smooths the edges of its bright core.
struct Lane {
    float offset;
    float alpha;
};
// Offsets across the curve and their opacity: a solid core 4.4 wide that fades to nothing at 14 on
// either side.
constexpr Lane lanes[] = {{-14, 0}, {-3.4F, 0.3F}, {-2.2F, 1}, {2.2F, 1}, {3.4F, 0.3F}, {14, 0}};
// Each sample has two vertices for the area, then one for each lane.
constexpr int perSample = 2 + std::size(lanes);

QSGGeometryNode *makeNode()
{
    QList<quint16> indices;
    // Rungs are the outer loop so that the whole area comes first in the index list and the line
    // is blended over it.
    for (int rung = 0; rung < perSample - 1; ++rung) {
        // Rung 1 would join the area's upper vertex to the first lane, a strip that belongs to
        // neither.
        for (int sample = 0; sample < samples - 1 && rung != 1; ++sample) {
            // Two triangles between a sample and the next: with 8 vertices a sample, the first
            // quad is 0, 1, 8 and 1, 8, 9.
            for (const int corner : {0, 1, perSample, 1, perSample, perSample + 1})
                indices.append(quint16(sample * perSample + rung + corner));
        }
    }
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), samples * perSample,
                                     int(indices.size()));
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::ranges::copy(indices, geometry->indexDataAsUShort());

    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(new QSGVertexColorMaterial);
    // Without these flags, deleting the node would leak its geometry and material.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

Trail::Trail()
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
    connect(this, &Trail::colorChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QSGNode *Trail::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Null on the first call; later it is the node returned last time, which came from makeNode(),
    // so the cast holds.
    auto *node = old ? static_cast<QSGGeometryNode *>(old) : makeNode();
    QSGGeometry::ColoredPoint2D *vertex = node->geometry()->vertexDataAsColoredPoint2D();
    const auto put = [&](QVector2D at, float alpha) {
        // The material expects premultiplied colours, so the alpha scales every channel: 255 at
        // 0.3 becomes 76.
        const auto channel = [alpha](int value) { return uchar(float(value) * alpha); };
        vertex++->set(at.x(), at.y(), channel(m_color.red()), channel(m_color.green()),
                      channel(m_color.blue()), channel(255));
    };

    const auto length = float(width());
    const auto rise = float(height());
    for (int sample = 0; sample < samples; ++sample) {
        const float along = float(sample) / (samples - 1);
        // Slow at first, then steep: halfway along, the curve has climbed only about 22 percent.
        const float up = std::pow(along, bend);
        const QVector2D point(length * along, rise * (1 - up));
        // At right angles to the slope, so the line keeps its width where the curve is steep. It
        // points below the curve, and for an item of no size it stays a zero vector.
        const QVector2D across = QVector2D(rise * bend * std::pow(along, bend - 1), length).normalized();
        put({point.x(), rise}, 0.08F);
        put(point, 0.08F + 0.42F * up);
        for (const Lane &lane : lanes)
            put(point + across * lane.offset, lane.alpha);
    }
    // The vertices were changed in place, which the renderer cannot notice by itself.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace aviator
