#pragma once

#include "ui/art/Drawing.h"

// The soft shadow of a rounded rectangle of this item's size; in a bright colour, its halo.
class Shadow : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(qreal blur MEMBER m_blur NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return m_blur; }
    qreal density() const override { return std::min(1.0, 6 / std::max(m_blur, 1.0)); }

private:
    QColor m_color{0, 0, 0, 130};
    qreal m_radius = 16;
    qreal m_blur = 12;
};

// An oval pool of light that fades to nothing at the item's edge; with `rays`, a sunburst.
class Glow : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(int rays MEMBER m_rays NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    qreal density() const override { return m_rays > 0 ? 1 : std::min(1.0, 256 / std::max(width(), 1.0)); }

private:
    QColor m_color{255, 255, 255, 90};
    int m_rays = 0;
};
