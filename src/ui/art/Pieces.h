#pragma once

#include "ui/art/Drawing.h"

// Paints a chip inside `rect`, in the colour of its value and with the value on it ("50", "1k"). 0 has no
// label.
void paintChip(QPainter &painter, const QRectF &rect, int value);

// One chip. For heaps of them, paint an atlas with paintChip.
class ChipFace : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value MEMBER m_value NOTIFY lookChanged)

public:
    ChipFace() { setImplicitSize(64, 64); }

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return std::ceil(width() * 0.12); }

private:
    int m_value = 0;
};

// A die that shows `value`, 1 to 6. Any other value is a blank face.
class Die : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value MEMBER m_value NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)

public:
    Die() { setImplicitSize(64, 64); }

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return std::ceil(width() * 0.14); }

private:
    int m_value = 1;
    QColor m_color{0xFBF8EF};
};

// A table: cloth of `color` in a wooden rim `rim` wide. A radius of half the height makes it an oval.
class Felt : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(qreal rim MEMBER m_rim NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return 28; }

private:
    QColor m_color{0x15805C};
    qreal m_radius = 140;
    qreal m_rim = 20;
};
