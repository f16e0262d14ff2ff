#pragma once

#include "platform/ListModel.h"
#include "platform/Scope.h"
#include "platform/Shown.h"

#include <QtQml/qqmlregistration.h>

// A view puts a card `dealt` of the way from the pack to its place, and `gathered` of the way back.
struct DealtCard {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(double turn MEMBER turn)
    Q_PROPERTY(double dealt MEMBER dealt)
    Q_PROPERTY(double gathered MEMBER gathered)

public:
    QString name;
    int place = 0;
    double turn = 0; // from 0, face down, to 1, once it has a name
    double dealt = 0;
    double gathered = 0;

    bool operator==(const DealtCard &) const = default;
};

// Deals cards one after another, and gathers them again. A card is listed once it has left the pack.
class CardDeal : public QObject, public Scope
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A table has one")
    SHOWN_LIST(DealtCard, cards)
    SHOWN(int, size) // of the whole deal

public:
    explicit CardDeal(Clock &clock) : Scope(clock) {}

    // Each card waits for `gap` after the one before it, and flies for `flight`.
    void deal(const QStringList &names, Seconds gap = 1s, Seconds flight = 1s);
    // Adds face-down cards to the deal, for those of the places that have none yet.
    void dealTo(const QList<int> &places, Seconds gap, Seconds flight);
    // A card still in the pack turns as it flies.
    void turnUp(int place, const QString &name);
    // Ends the deal. The cards are removed 3 s after the first of them has arrived.
    void gather(Seconds gap = 500ms, Seconds flight = 1s);
    void clear();

signals:
    void cardLeft();

private:
    Routine dealAll(Seconds gap, Seconds flight);
    Routine gatherAll(Seconds gap, Seconds flight);
    void move(qsizetype card, double DealtCard::*way, Seconds flight);

    QList<DealtCard> m_pack;
    Routine m_dealing;
};
