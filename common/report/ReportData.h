#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// The records a report's detail band runs over.
class ReportData {
public:
    virtual ~ReportData() = default;
    virtual int count() const = 0;
    virtual QVariant value(int record, const QString& column) const = 0;
};

// No records: the report prints its title, headers, summary and footers.
class NoRecords : public ReportData {
public:
    int count() const override { return 0; }
    QVariant value(int, const QString&) const override { return {}; }
};

// A number of records without columns (label rows printed `count` times).
class CountedRecords : public ReportData {
public:
    explicit CountedRecords(int count) : m_count(count) {}
    int count() const override { return m_count; }
    QVariant value(int, const QString&) const override { return {}; }

private:
    int m_count;
};

// Records given as column -> value maps (column names are matched without case).
class VariantRecords : public ReportData {
public:
    VariantRecords() = default;
    explicit VariantRecords(const QList<QVariantHash>& records)
    {
        for (const QVariantHash& r : records)
            append(r);
    }
    void append(const QVariantHash& record)
    {
        QVariantHash upper;
        for (auto it = record.begin(); it != record.end(); ++it)
            upper.insert(it.key().toUpper(), it.value());
        m_records.append(upper);
    }
    int count() const override { return int(m_records.size()); }
    QVariant value(int record, const QString& column) const override
    {
        return m_records.value(record).value(column.toUpper());
    }

private:
    QList<QVariantHash> m_records;
};

// Any list of rows that answer value(column), such as the rows of a query.
template <class RowT> class RowRecords : public ReportData {
public:
    explicit RowRecords(QList<RowT> rows) : m_rows(std::move(rows)) {}
    int count() const override { return int(m_rows.size()); }
    QVariant value(int record, const QString& column) const override
    {
        return m_rows.at(record).value(column);
    }
    const QList<RowT>& rows() const { return m_rows; }

private:
    QList<RowT> m_rows;
};
