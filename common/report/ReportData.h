#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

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

// Records read a page at a time as the layout reaches them, such as the rows of
// a long list read through an index: only the page in use is held. `read(first,
// rows)` gives the records first .. first + rows - 1 (fewer at the end).
template <class RowT> class PagedRecords : public ReportData {
public:
    using Read = std::function<QList<RowT>(int first, int rows)>;
    PagedRecords(int count, Read read, int pageRows = 500)
        : m_count(count), m_read(std::move(read)), m_pageRows(qMax(1, pageRows))
    {
    }
    int count() const override { return m_count; }
    QVariant value(int record, const QString& column) const override
    {
        if (record < 0 || record >= m_count)
            return {};
        if (record < m_first || record >= m_first + m_rows.size()) {
            m_first = record - record % m_pageRows;
            m_rows = m_read(m_first, m_pageRows);
        }
        const qsizetype at = record - m_first;
        return at < m_rows.size() ? m_rows.at(at).value(column) : QVariant();
    }

private:
    int m_count;
    Read m_read;
    int m_pageRows;
    mutable int m_first = 0;
    mutable QList<RowT> m_rows;
};
