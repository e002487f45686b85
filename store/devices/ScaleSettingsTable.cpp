/*
 * Keeps an in-memory copy of the TAKAS rows and an index to the current one. Saving writes to the
 * database, reloads the copy and then moves the index to the saved row.
 */
#include "ScaleSettingsTable.h"

#include "common/database/Database.h"

#include <algorithm>

void ScaleSettingsTable::load()
{
    m_rows.clear();
    for (const Row& r :
         m_db.query(QStringLiteral("select ADI, BARKODNO, GRUBU, KASIYER, TOPTANCI from TAKAS")))
        m_rows.append({r.text(QStringLiteral("ADI")), r.text(QStringLiteral("KASIYER")),
                       r.text(QStringLiteral("TOPTANCI"))});
    // A reload may return fewer rows: index 4 becomes 2 when three remain. The inner max keeps the
    // upper bound at 0 for an empty table, as std::clamp needs low <= high.
    m_current = std::clamp(m_current, 0, std::max(0, int(m_rows.size()) - 1));
}

ScaleSettingsTable::Entry ScaleSettingsTable::current() const
{
    return m_rows.isEmpty() ? Entry{} : m_rows.at(m_current);
}

void ScaleSettingsTable::move(int index)
{
    if (!m_rows.isEmpty())
        m_current = std::clamp(index, 0, int(m_rows.size()) - 1);
}

bool ScaleSettingsTable::save(const Entry& entry)
{
    const QString name = entry.name.trimmed();
    if (name.isEmpty())
        return false;
    const int updated =
        m_db.execute(QStringLiteral("UPDATE TAKAS SET KASIYER = ?, TOPTANCI = ? WHERE ADI = ?"),
                     {entry.baudRate, entry.port, name});
    // No updated row means the name is new.
    if (updated == 0)
        m_db.execute(QStringLiteral("INSERT INTO TAKAS (ADI, KASIYER, TOPTANCI) VALUES (?, ?, ?)"),
                     {name, entry.baudRate, entry.port});
    m_db.commit();
    load();
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).name == name)
            m_current = i;
    return true;
}
