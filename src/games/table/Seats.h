#pragma once

#include "app/Controller.h"
#include "games/table/ChaalSlider.h"
#include "games/table/Records.h"

namespace table {

// One place at the table, and who is in it.
class Place : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The seats make them")
    SHOWN(bool, occupied)
    SHOWN(QString, userId)
    SHOWN(QString, name)
    SHOWN(QString, wallet)
    SHOWN(QUrl, picture)
    SHOWN_PART(table::ChaalSlider, timer)

public:
    using QObject::QObject;

    void showWallet(const QString &text) { m_wallet = text; }

private:
    friend class Seats;

    ChaalSlider m_timer;
};

// The places of a table in drawing order, with the turn among them.
class Seats : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int count READ count CONSTANT)

public:
    Seats(Controller *owner, int count);

    int count() const { return static_cast<int>(m_places.size()); }
    // Null beyond the table.
    Q_INVOKABLE table::Place *at(int seat) const { return m_places.value(seat); }
    // -1 for somebody who is not at the table.
    int indexOf(const QString &userId) const;

    // Puts the player in seat 0 from the session, ahead of the server's first word.
    void showOwn();
    // Row k goes to seat k. Seats without a row are empty, and rows without a seat are left out.
    void show(const QList<TableUser> &rows);

    // The user whose turn it is; any other text gives it to nobody.
    void setChaal(const QString &userId);
    void setChaalTimer(int seconds);
    // See ChaalSlider::keepFullRingAtZero().
    void keepFullRingsAtZero();
    int chaalTimer() const { return m_chaalTimer; }
    // Between games: no seat's ring has run.
    void resetTimers();

signals:
    // As ChaalSlider's. The old turn ends before the new one begins.
    void turnBegan(int seat);
    void ranOut(int seat);
    void turnEnded(int seat, bool rang);

private:
    void seat(Place &place, const TableUser &user, const QString &wallet);
    void updateTimers();

    QList<Place *> m_places;
    QString m_chaal;
    int m_chaalTimer = 0;
};

} // namespace table
