#pragma once

#include <QList>
#include <QString>

class Database;

// The scale's stored settings, the rows of TAKAS, with the current row the
// link connects with (the first unless the user moved on).
class ScaleSettingsTable {
public:
    struct Entry {
        QString name, baudRate, port;
    };

    explicit ScaleSettingsTable(Database& db) : m_db(db) {}

    void load();
    const QList<Entry>& rows() const { return m_rows; }
    int currentIndex() const { return m_current; }
    // An empty entry while the table has no row.
    Entry current() const;
    void move(int index);

    // Writes the entry over the row of the same name, or adds it; the row
    // becomes current. A blank name writes nothing and returns false.
    bool save(const Entry& entry);

private:
    Database& m_db;
    QList<Entry> m_rows;
    int m_current = 0;
};
