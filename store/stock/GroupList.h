#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Database;
class Dialogs;

// The product groups (GRUB) from which an item's group is picked. Items refer
// to a group by its name, so neither a rename nor a deletion touches them.
class GroupList : public QObject {
    Q_OBJECT
public:
    struct Group {
        int id = 0;
        QString name;
    };

    GroupList(Database& db, Dialogs& dialogs, QObject* parent = nullptr);

    const QList<Group>& groups() const { return m_groups; }
    int current() const { return m_current; } // row in groups(), -1: none
    void setCurrent(int row);
    static int maxTyped() { return 20; }

    void reread();
    void add();                       // "&GRUP GİR"
    void rename(const QString& name); // leaving "Grup Adı" changed
    void removeCurrent();             // "GRUP SİL"

signals:
    void changed();
    void currentChanged(int row);

private:
    Database& m_db;
    Dialogs& m_dialogs;
    QList<Group> m_groups;
    int m_current = -1;
};
