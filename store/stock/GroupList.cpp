/*
 * Keeps the stock groups in memory in id order, with one current row, and writes changes to the
 * database. Each successful write is committed and followed by reread(), so the list reflects the
 * table and not a local edit. Names are put in Turkish capitals before they are compared or
 * stored.
 */
#include "GroupList.h"

#include "Logging.h"

#include "common/database/Database.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/TurkishText.h"

using namespace Qt::StringLiterals;

GroupList::GroupList(Database& db, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs)
{
}

void GroupList::reread()
{
    m_groups.clear();
    for (const Row& r : m_db.query(u"SELECT GRUBIDN, GRUP_ADI FROM GRUB ORDER BY GRUBIDN"_s))
        m_groups.append({r.integer(u"GRUBIDN"_s), r.text(u"GRUP_ADI"_s)});
    emit changed();
    // Runs after the rows are replaced. With four groups and row 3 current, deleting that one
    // leaves three, so row 2 becomes current; an empty list gives -1, meaning none.
    if (m_current >= m_groups.size())
        setCurrent(int(m_groups.size()) - 1);
}

void GroupList::setCurrent(int row)
{
    m_current = row;
    emit currentChanged(row);
}

void GroupList::add()
{
    const QString name = upperTurkish(m_dialogs.input(u"Grup Gir"_s, u"Grup Adi"_s).value_or(QString()));
    if (name.isEmpty())
        return;
    if (name.size() > maxTyped()) {
        m_dialogs.message(u"Grup adı en çok %1 karakter olabilir"_s.arg(maxTyped()));
        return;
    }
    for (qsizetype i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].name == name) {
            setCurrent(int(i));
            m_dialogs.message(u"BU GRUP ZATEN KAYITLI"_s);
            return;
        }
    }
    // Another till may have added it since the list was read.
    if (m_db.queryOne(u"SELECT FIRST 1 GRUBIDN FROM GRUB WHERE GRUP_ADI = ?"_s, {name})) {
        // The other till's group is not in memory yet, so the list is read again before it can be
        // selected.
        reread();
        for (qsizetype i = 0; i < m_groups.size(); ++i)
            if (m_groups[i].name == name)
                setCurrent(int(i));
        m_dialogs.message(u"BU GRUP ZATEN KAYITLI"_s);
        return;
    }
    if (!guarded(m_dialogs, lcStock, "adding a group", [&] {
            m_db.execute(u"INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, ?)"_s,
                         {m_db.nextKey(u"GRUB_GRUBIDN_GEN"_s), name});
            m_db.commit();
        }))
        return;
    reread();
    // Rows are ordered by id, so a group with the highest key stands last.
    setCurrent(int(m_groups.size()) - 1);
}

void GroupList::rename(const QString& typed)
{
    if (m_current < 0 || m_current >= m_groups.size())
        return;
    const QString name = upperTurkish(typed);
    // An unchanged name, including one that differs only in case, causes no write.
    if (name == m_groups[m_current].name)
        return;
    if (name.size() > maxTyped()) {
        m_dialogs.message(u"Grup adı en çok %1 karakter olabilir"_s.arg(maxTyped()));
        return;
    }
    if (!guarded(m_dialogs, lcStock, "renaming a group", [&] {
            m_db.execute(u"UPDATE GRUB SET GRUP_ADI = ? WHERE GRUBIDN = ?"_s, {name, m_groups[m_current].id});
            m_db.commit();
        }))
        return;
    reread();
    setCurrent(int(m_groups.size()) - 1);
}

void GroupList::removeCurrent()
{
    if (m_current < 0 || m_current >= m_groups.size())
        return;
    if (!guarded(m_dialogs, lcStock, "deleting a group", [&] {
            m_db.execute(u"DELETE FROM GRUB WHERE GRUBIDN = ?"_s, {m_groups[m_current].id});
            m_db.commit();
        }))
        return;
    // The row number is kept, so the group after the deleted one moves into its place; reread()
    // corrects it only if the last row went.
    reread();
}
