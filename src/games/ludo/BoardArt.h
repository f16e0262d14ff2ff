#pragma once

#include "ui/art/Drawing.h"

namespace ludo {

// The playing surface, fifteen squares across. `tints` are the four colours' paints.
class BoardArt : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tints MEMBER m_tints NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    QString look() const override { return m_tints.join(u' '); }

private:
    QStringList m_tints;
};

// A token, four wide to five high.
class Pawn : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return 3; }

private:
    QColor m_color;
};

} // namespace ludo
