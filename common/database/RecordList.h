#pragma once

#include "Row.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

class Database;

// A list of rows read with one query, with a current row and the
// browse / edit / insert states of a data-entry list. Posted changes are kept
// as pending changes until applyUpdates() writes them; refresh() re-reads.
//
// Use it where those states matter (user list, data path list, navigators);
// lookups on the sales path use indexed SQL instead.
class RecordList : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class Match { Exact, Prefix, CaseInsensitive, CaseInsensitivePrefix };

    // table/key: where posted changes are written; generator (optional): a new
    // row's key is drawn from it when the row is first posted.
    RecordList(Database& db, QString selectSql, QString table, QString keyColumn, QString generator = {},
               QObject* parent = nullptr);

    void setParams(const QVariantList& params) { m_params = params; }
    const QVariantList& params() const { return m_params; }

    // A list read a page at a time: `after` gives up to `rows` rows that follow
    // `anchor` in list order (the first rows without one), `before` those just
    // before it (the last rows without one), in list order; both are given the
    // list's parameters. Rows are counted within the pages read: moving past
    // either end of them, last() and first() read the page they reach.
    struct Pages {
        using Read = std::function<QList<Row>(const QVariantList& params, const Row* anchor, int rows)>;
        Read after;
        Read before;
        int rows = 100;
    };
    void setPages(Pages pages) { m_pages = std::move(pages); }
    bool canFetchMore() const { return isOpen() && !m_atEnd; }
    int fetchMore(); // the next page put at the end; how many rows came
    void open();     // reads the rows, current row is the first
    void close();    // drops rows and pending changes
    void refresh();  // re-reads, keeps the current row by key where it still exists
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    int count() const { return int(m_rows.size()); }
    int currentIndex() const { return m_current; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool atFirst() const { return m_current <= 0 && m_atStart; }
    bool atLast() const { return m_current >= count() - 1 && m_atEnd; }
    const Row& row(int i) const { return m_rows.at(i); }
    const Row& current() const; // an empty Row where there is none
    QVariant value(const QString& column) const
    {
        return current().isEmpty() ? QVariant() : current().value(column);
    }
    QString text(const QString& column) const { return value(column).toString(); }

    // Moving posts a row that is being edited or inserted first.
    void first();
    void previous();
    void next();
    void last();
    void moveTo(int index);
    bool locate(const QString& column, const QString& value, Match match = Match::Exact);

    void edit();
    void insert();                                               // a new empty row after the current one
    void append();                                               // a new empty row at the end
    void setValue(const QString& column, const QVariant& value); // enters edit state in browse
    void post();
    void cancel();
    void remove(); // deletes the current row (pending until applied)

    bool hasPendingChanges() const { return !m_pending.isEmpty(); }
    void applyUpdates();  // writes pending inserts, updates and deletes, in order
    void cancelUpdates(); // drops pending changes, re-reads

signals:
    void currentChanged(int index);
    void stateChanged(RecordList::State state);
    void rowsChanged(); // opened, refreshed, row added or removed
    void valueChanged(int index, const QString& column);
    void rowsAboutToBeAppended(int first, int last); // a page read at the end
    void rowsAppended();

private:
    struct Pending {
        enum Kind { Insert, Update, Delete } kind;
        QVariant key; // for update and delete: the key as read
        Row row;      // for insert and update: the row as posted
    };
    void ensureBrowse();
    void setState(State s);
    void setCurrent(int index);
    void readPages(QList<Row> rows, bool atStart, bool atEnd);

    Database& m_db;
    QString m_sql, m_table, m_key, m_generator;
    QVariantList m_params;
    QSharedPointer<const Row::Columns> m_columns;
    QList<Row> m_rows;
    QList<QVariant> m_originalKeys; // key of each row as read (invalid for new rows)
    QList<Pending> m_pending;
    Row m_backup;
    Pages m_pages;
    bool m_atStart = true;
    bool m_atEnd = true;
    int m_current = -1;
    State m_state = State::Inactive;
};
