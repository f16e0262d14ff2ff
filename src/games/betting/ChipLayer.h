#pragma once

#include "games/betting/Chips.h"

#include <QPointer>
#include <QQuickItem>
#include <QSGGeometry>

namespace betting {

class ChipPlace;

// Draws all of a table's chips as one node from one atlas: an item for each would not bear a busy table.
class ChipLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(betting::Chips *chips READ chips WRITE setChips NOTIFY chipsChanged)
    Q_PROPERTY(qreal chipSize MEMBER m_chipSize NOTIFY chipsChanged)

public:
    using Vertex = QSGGeometry::TexturedPoint2D;

    ChipLayer();

    Chips *chips() const { return m_chips; }
    void setChips(Chips *chips);
    void addPlace(ChipPlace *place);

    // Four corners for each chip that shows now, bottom to top.
    const std::vector<Vertex> &layOut();

signals:
    void chipsChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    std::vector<QRectF> placeAreas() const;

    QPointer<Chips> m_chips;
    QList<QPointer<ChipPlace>> m_places;
    qreal m_chipSize = 34;
    std::vector<Vertex> m_corners;
};

// Where the place `name` is on screen. Chips land all over its area, or pile at its centre, and leave or
// vanish at its centre.
class ChipPlace : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY placeChanged)
    Q_PROPERTY(betting::ChipLayer *chipLayer READ chipLayer WRITE setChipLayer NOTIFY placeChanged)

public:
    ChipLayer *chipLayer() const { return m_chipLayer; }
    void setChipLayer(ChipLayer *chipLayer);

    QString name;

signals:
    void placeChanged();

private:
    QPointer<ChipLayer> m_chipLayer;
};

} // namespace betting
