#pragma once

#include <QList>
#include <QString>

class Database;
class Settings;

// The scale's stored settings, the rows of TAKAS, with the current row the
// link connects with (the first unless the user moved on). A port name too
// long for the row's column (a /dev/serial/by-id/... path) is kept in the
// till's settings file instead, where it is this till's own.
class ScaleSettingsTable {
public:
    struct Entry {
        QString name, baudRate, port;
    };

    explicit ScaleSettingsTable(Database& db, Settings* till = nullptr) : m_db(db), m_till(till) {}

    // The longest port name the store's row holds, and the longest kept at all.
    static int columnWidth();
    static constexpr int maxPortLength = 255;
    // Whether the port name can be kept whole here.
    bool canStore(const QString& port) const;

    void load();
    const QList<Entry>& rows() const { return m_rows; }
    int currentIndex() const { return m_current; }
    // An empty entry while the table has no row.
    Entry current() const;
    void move(int index);

    // Writes the entry over the row of the same name, or adds it; the row
    // becomes current. A blank name, or a port name that cannot be kept
    // (canStore), writes nothing and returns false.
    bool save(const Entry& entry);

private:
    QString tillKey(const QString& name) const;

    Database& m_db;
    Settings* m_till;
    QList<Entry> m_rows;
    int m_current = 0;
};
