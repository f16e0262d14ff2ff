#pragma once

#include "app/Controller.h"

namespace lists {

// The reply of every `get_table_master`: tables, or with code 205 the seats of the table the player is at.
struct ResponseData {
    int code = 0;
    QString message;
    QString noOfPlayers;
    QList<Json> tableData;

    static ResponseData read(const Json &json);
};

struct TableRow {
    Q_GADGET
    Q_PROPERTY(QStringList cells MEMBER cells)
    Q_PROPERTY(QString stake MEMBER stake)
    Q_PROPERTY(QUrl picture MEMBER picture)

public:
    QStringList cells; // one for each heading
    QString stake;     // what a join hands to the table, as the server wrote it
    QString players;
    QUrl picture;

    bool operator==(const TableRow &) const = default;
};

// What every game's table list is: an optional choice of the number of players, then rows to join.
class TableList : public Controller
{
    Q_OBJECT
    QML_CONTROLLER
    SHOWN(QString, game) // picks the view's poster
    SHOWN(QString, wallet)
    SHOWN(QStringList, playerCounts)
    SHOWN(QString, playerNumber, "2")
    SHOWN(bool, choosingPlayers)
    SHOWN(bool, loading)
    SHOWN(QStringList, headings)
    SHOWN_LIST(lists::TableRow, tables)
    // The panels that open from this list; empty for none.
    SHOWN(QString, privatePanel)
    SHOWN(QString, customPanel)

public:
    Q_INVOKABLE virtual void selectPlayers(const QString &count) { m_playerNumber = count; }
    Q_INVOKABLE virtual void showTables() {} // a list without the choice fills itself
    Q_INVOKABLE void changePlayers() { m_choosingPlayers = !m_playerCounts->isEmpty(); }
    Q_INVOKABLE void join(int row);
    Q_INVOKABLE void openPanel(const QString &panel);

protected:
    TableList(const Services &services, const QString &game, const QStringList &headings,
              const QStringList &playerCounts = {});

    virtual void joinTable(const TableRow &row) = 0;

    HandOffs &handOffs() const { return services().handOffs; }
    // `user_id`, `no_of_players`, `token`.
    Fields formFor(const QString &players) const;
    // The reply's code has been through the session check.
    Task<Reply<ResponseData>> fetch(QString path, Fields form);
    void showRows(const QList<TableRow> &rows);
};

} // namespace lists
