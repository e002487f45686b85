#pragma once

#include <QDateTime>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

// One row of a result, read by column name (case-insensitive) or position.
// Null columns read as an invalid QVariant; the typed readers give 0 / "" for null.
class Row {
public:
    struct Columns {
        QStringList names; // upper case, as the engine reports them (alias first)
        QHash<QString, int> index;
        int indexOf(const QString& name) const;
    };

    Row() = default;
    Row(QSharedPointer<const Columns> columns, QVariantList values)
        : m_columns(std::move(columns)), m_values(std::move(values))
    {
    }

    bool isEmpty() const { return m_values.isEmpty(); }
    int count() const { return int(m_values.size()); }
    QStringList columns() const { return m_columns ? m_columns->names : QStringList(); }
    bool has(const QString& column) const { return m_columns && m_columns->indexOf(column) >= 0; }

    QVariant at(int i) const { return m_values.value(i); }
    QVariant value(const QString& column) const; // throws DatabaseError for an unknown column
    bool isNull(const QString& column) const { return value(column).isNull(); }
    QString text(const QString& column) const;
    double number(const QString& column) const;
    int integer(const QString& column) const;
    QDateTime dateTime(const QString& column) const;

    void set(const QString& column, const QVariant& value);
    const QVariantList& values() const { return m_values; }

private:
    QSharedPointer<const Columns> m_columns;
    QVariantList m_values;
};
