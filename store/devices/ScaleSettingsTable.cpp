/*
 * Keeps the scale's settings as a list read from TAKAS and a current index into it. KASIYER holds
 * the baud rate and TOPTANCI the port name; a port too long for that column goes to the till's
 * settings under a key made from the entry's name. load lays those till names over the rows, and
 * save ends by loading again so that the list matches what was stored.
 */
#include "ScaleSettingsTable.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Settings.h"

#include <algorithm>

int ScaleSettingsTable::columnWidth()
{
    return storeSchema().width(QStringLiteral("TAKAS"), QStringLiteral("TOPTANCI"));
}

bool ScaleSettingsTable::canStore(const QString& port) const
{
    const qsizetype length = port.trimmed().size();
    return length <= columnWidth() || (m_till && length <= maxPortLength);
}

QString ScaleSettingsTable::tillKey(const QString& name) const
{
    return QStringLiteral("ScalePort/RowPort_") + name.trimmed();
}

void ScaleSettingsTable::load()
{
    m_rows.clear();
    for (const Row& r :
         m_db.query(QStringLiteral("select ADI, BARKODNO, GRUBU, KASIYER, TOPTANCI from TAKAS"))) {
        Entry e{r.text(QStringLiteral("ADI")), r.text(QStringLiteral("KASIYER")),
                r.text(QStringLiteral("TOPTANCI"))};
        if (m_till) {
            const QString own = m_till->value(tillKey(e.name)).toString();
            if (!own.isEmpty())
                e.port = own;
        }
        m_rows.append(e);
    }
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs low <= high; with
    // 2 rows an index of 5 becomes 1.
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
    const QString port = entry.port.trimmed();
    if (name.isEmpty() || !canStore(port))
        return false;
    // A name that fits goes into the store's row, as every till reads it; a
    // longer one stays with this till and the row keeps what it had.
    const bool inRow = port.size() <= columnWidth();
    const int updated =
        inRow ? m_db.execute(QStringLiteral("UPDATE TAKAS SET KASIYER = ?, TOPTANCI = ? WHERE ADI = ?"),
                             {entry.baudRate, port, name})
              : m_db.execute(QStringLiteral("UPDATE TAKAS SET KASIYER = ? WHERE ADI = ?"),
                             {entry.baudRate, name});
    // A new row gets a null port when the name is too long for it.
    if (updated == 0)
        m_db.execute(QStringLiteral("INSERT INTO TAKAS (ADI, KASIYER, TOPTANCI) VALUES (?, ?, ?)"),
                     {name, entry.baudRate, inRow ? QVariant(port) : QVariant()});
    m_db.commit();
    // When the port fits the row, an empty value clears this till's own name; otherwise load would
    // go on preferring the old long one.
    if (m_till && !m_till->setValue(tillKey(name), inRow ? QString() : port))
        return false;
    load();
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).name == name)
            m_current = i;
    return true;
}
