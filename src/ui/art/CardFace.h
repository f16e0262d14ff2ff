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
    // Set on one card of the size at which any card of the pack may turn up: the whole pack is painted at
    // that size on other threads, ahead of need, for as long as this card is there. Shown or not, it paints
    // nothing.
    Q_PROPERTY(bool paintsPack MEMBER m_paintsPack NOTIFY paintsPackChanged)

public:
    explicit CardFace(QQuickItem *parent = nullptr);

signals:
    void paintsPackChanged();

protected:
    void paint(QPainter &painter) const override;
    qreal bleed() const override { return std::ceil(width() * 0.07); }
    void updatePolish() override;

private:
    QString m_name;
    bool m_paintsPack = false;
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
