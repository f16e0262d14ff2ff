#pragma once

#include "ui/art/Drawing.h"

namespace colorprediction {

// The ball of a bet code, in the colours that the wheel gives it or, with `onBoard`, the board.
class ColorBall : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code MEMBER m_code NOTIFY lookChanged)
    Q_PROPERTY(bool onBoard MEMBER m_onBoard NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;

private:
    QString m_code;
    bool m_onBoard = false;
};

// The turning part of the wheel, with its first segment at the top.
class WheelFace : public Drawing
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void paint(QPainter &painter) const override;
};

} // namespace colorprediction
