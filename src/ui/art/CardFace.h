#pragma once

#include "ui/art/Drawing.h"

// Paints the card with this wire name ("rs10", "BPK", "jkr1", "bl7_"). Any other name gives the back.
void paintCard(QPainter &painter, const QRectF &rect, const QString &name);

// Whether this is the lower-case name of one of the 52 cards.
bool isPackCard(const QString &name);

// One side of a card with its shadow. Views use PlayingCard, which can also turn over.
class CardFace : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return std::ceil(width() * 0.07); }

private:
    QString m_name;
};

// A suit's sign by its wire code: "rp" diamonds, "bl" clubs, "rs" hearts, "bp" spades.
class SuitSign : public Drawing
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString suit MEMBER m_suit NOTIFY lookChanged)
    // The suit's own red or black, unless set.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)

protected:
    void paint(QPainter &painter) const override;

private:
    QString m_suit;
    QColor m_color;
};
