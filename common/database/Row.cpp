/*
 * Resolves column names to positions through a Columns object that rows can share, then reads or
 * writes the row's own value list. The typed readers all go through value(), so an unknown name
 * throws there too.
 */
#include "Row.h"

#include "DatabaseError.h"

int Row::Columns::indexOf(const QString& name) const
{
    auto it = index.constFind(name);
    if (it != index.constEnd())
        return *it;
    // The exact spelling is tried first, which spares the upper-case copy for names already
    // written as stored; "name" is found as "NAME" here.
    it = index.constFind(name.toUpper());
    return it == index.constEnd() ? -1 : *it;
}

QVariant Row::value(const QString& column) const
{
    const int i = m_columns ? m_columns->indexOf(column) : -1;
    if (i < 0)
        throw DatabaseError(QStringLiteral("Sütun bulunamadı: %1").arg(column));
    return m_values.at(i);
}

QString Row::text(const QString& column) const
{
    return value(column).toString();
}

double Row::number(const QString& column) const
{
    return value(column).toDouble();
}

int Row::integer(const QString& column) const
{
    return value(column).toInt();
}

QDateTime Row::dateTime(const QString& column) const
{
    return value(column).toDateTime();
}

void Row::set(const QString& column, const QVariant& value)
{
    // A row without columns treats each name as unknown.
    const int i = m_columns ? m_columns->indexOf(column) : -1;
    if (i < 0)
        throw DatabaseError(QStringLiteral("Sütun bulunamadı: %1").arg(column));
    m_values[i] = value;
}
