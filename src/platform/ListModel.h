#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>

// The part of ListModel that QML sees.
class ListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

signals:
    void countChanged();
};

// Rows of a Q_GADGET with operator==; each of its properties is a role.
template <typename Row>
class ListModel final : public ListModelBase
{
public:
    const QList<Row> &rows() const { return m_rows; }

    // Touches only the rows that differ, so that delegates and their animations live on.
    void assign(const QList<Row> &rows)
    {
        const int before = rowCount();
        const int after = static_cast<int>(rows.size());
        for (int i = 0; i < std::min(before, after); ++i)
            replace(i, rows[i]);
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            m_rows.append(rows.sliced(before));
            endInsertRows();
        } else if (after < before) {
            beginRemoveRows({}, after, before - 1);
            m_rows.remove(after, before - after);
            endRemoveRows();
        }
        if (after != before)
            emit countChanged();
    }

    void append(const Row &row) { assign(m_rows + QList<Row>{row}); }
    void clear() { assign({}); }

    // Takes rows out of the middle; the rows after them keep their delegates.
    template <typename Predicate>
    void removeIf(Predicate isGone)
    {
        for (int row = rowCount() - 1; row >= 0; --row) {
            if (!isGone(m_rows[row]))
                continue;
            beginRemoveRows({}, row, row);
            m_rows.remove(row);
            endRemoveRows();
            emit countChanged();
        }
    }

    // `change` gets the row by reference. An index out of range does nothing.
    template <typename Change>
    void update(qsizetype row, Change change)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        Row changed = m_rows[row];
        change(changed);
        replace(static_cast<int>(row), changed);
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size() || role < Qt::UserRole)
            return {};
        return Row::staticMetaObject.property(role - Qt::UserRole).readOnGadget(&m_rows[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < Row::staticMetaObject.propertyCount(); ++i)
            names.insert(Qt::UserRole + i, Row::staticMetaObject.property(i).name());
        return names;
    }

private:
    void replace(int row, const Row &value)
    {
        if (m_rows[row] == value)
            return;
        m_rows[row] = value;
        emit dataChanged(index(row), index(row));
    }

    QList<Row> m_rows;
};

// SHOWN_LIST(SeatRow, seats): a list-model property, seatsRows() for C++, and the member m_seats.
// clang-format off
#define SHOWN_LIST(Row, name)                                                                                \
    Q_PROPERTY(ListModelBase *name READ name CONSTANT)                                                       \
public:                                                                                                      \
    ListModelBase *name() { return &m_##name; }                                                              \
    const QList<Row> &name##Rows() const { return m_##name.rows(); }                                         \
protected:                                                                                                   \
    ListModel<Row> m_##name;                                                                                 \
private:
// clang-format on
