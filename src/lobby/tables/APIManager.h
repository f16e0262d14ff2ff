/*
 * Puts the common request for a table list into one abstract class, with three games on top of it.
 * The base sends the request and reads the reply's code; a subclass turns each table into cells
 * and leads a seated player back. A tapped row comes in through TableList::join and ends in the
 * subclass's joinTable.
 */
#pragma once

#include "app/HandOffs.h"
#include "lobby/tables/TableList.h"

namespace lists {

// The lists that ask the server for the tables of a chosen number of players.
class APIManager : public TableList
{
public:
    void showTables() override { request(Purpose::List); }

protected:
    // Decides what may be done with the reply, not what is sent.
    enum class Purpose { CheckForSeat, List };

    APIManager(const Services &services, const QString &game, QString path, const QStringList &headings,
               const QStringList &playerCounts);

    Routine request(Purpose purpose);
    // `number` is the table's position counted from 1. The cells must keep the order of the
    // headings given to the constructor, as nothing else ties the two together.
    virtual QStringList cellsOf(const Json &table, const QString &number) const = 0;
    // The reply has at least one seat row.
    virtual void reEnter(const ResponseData &reply) = 0;

private:
    const QString m_path;
};

class PointsList final : public APIManager
{
public:
    explicit PointsList(const Services &services);

private:
    QStringList cellsOf(const Json &table, const QString &number) const override;
    void reEnter(const ResponseData &reply) override;
    void joinTable(const TableRow &row) override;
};

class PoolList final : public APIManager
{
public:
    explicit PoolList(const Services &services);

private:
    QStringList cellsOf(const Json &table, const QString &number) const override;
    void reEnter(const ResponseData &reply) override;
    void joinTable(const TableRow &row) override;
    // The common end of both ways into a pool game, the kept seat and the tapped row.
    void enter(const TableChoice &choice);
};

class LudoList final : public APIManager
{
public:
    explicit LudoList(const Services &services);

private:
    QStringList cellsOf(const Json &table, const QString &number) const override;
    void reEnter(const ResponseData &reply) override;
    void joinTable(const TableRow &row) override;
};

} // namespace lists
