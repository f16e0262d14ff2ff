#pragma once

#include "ui/art/Drawing.h"

namespace roulette {

// The layout that is printed on the felt.
class Cloth : public Drawing
{
    Q_OBJECT
    QML_ELEMENT

public:
    Cloth();

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return 6; }
    // The near edge is magnified by the perspective.
    qreal density() const override { return Drawing::density() * 1.4; }
};

} // namespace roulette
