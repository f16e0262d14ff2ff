#pragma once

#include "ui/art/Drawing.h"

namespace lobby {

// A small prize wheel for a tile: `slices` wedges that take the `colors` in turn.
class WheelArt : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList colors MEMBER m_colors NOTIFY lookChanged)
    Q_PROPERTY(int slices MEMBER m_slices NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return 14; }
    QString look() const override { return Drawing::look() + m_colors.join(u' '); }

private:
    QStringList m_colors;
    int m_slices = 12;
};

} // namespace lobby
