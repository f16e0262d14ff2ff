/*
 * Paints a blurred rectangle and a pool of light that can be cut into rays.
 */
#include "ui/art/Light.h"

#include "ui/art/Brushwork.h"

using namespace brushwork;

void Shadow::paint(QPainter &painter) const
{
    paintSoftRect(painter, bounds(), m_radius, m_blur, m_color);
}

void Glow::paint(QPainter &painter) const
{
    const QRectF disc(0, 0, 100, 100);
    mapOnto(painter, disc.size(), bounds());
    QRadialGradient light(disc.center(), 50);
    // The curve is flat at the centre and at the edge, so no rim shows; at 0.6 it leaves 0.41 of
    // the alpha.
    for (const qreal distance : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0})
        light.setColorAt(distance,
                         withAlpha(m_color, m_color.alphaF() * std::pow(1 - distance * distance, 2)));
    painter.setBrush(light);

    if (m_rays <= 0)
        painter.drawEllipse(disc);
    constexpr int fullTurn = 360 * 16;
    // With 8 rays, a pie is 22.5 degrees wide and so is the gap after it.
    for (int ray = 0; ray < m_rays; ++ray)
        painter.drawPie(disc, ray * fullTurn / m_rays, fullTurn / m_rays / 2);
}
