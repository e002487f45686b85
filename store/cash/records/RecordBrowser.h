#pragma once

#include "store/cash/CashDesk.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

class Database;
class Dialogs;
class RecordList;

// What the two record browsers share: the two dates, the listing mode, the
// listing on show (one of several fixed queries) and the deletion of the
// whole table behind the manager password. Nothing here changes stock or cash.
class RecordBrowser : public QObject {
    Q_OBJECT
public:
    RecordBrowser(Database& db, Dialogs& dialogs, QString managerPassword, QObject* parent = nullptr);
    ~RecordBrowser() override;

    ListMode mode() const { return m_mode; }
    QDate from() const { return m_from; } // "Başlangıc Tarihi"
    QDate to() const { return m_to; }     // "Bitiş Tarihi"
    void setDates(const QDate& from, const QDate& to);

    // On showing: the week up to today, listed by date.
    void start(const QDate& today);
    virtual void listByDate() = 0;  // "Tarihe Göre": the day of "Bitiş Tarihi"
    virtual void listBetween() = 0; // "İki Tarih Arası"

    // The days the listing on show covers, as the window shows them
    // ("20.12.2026", or "14.12.2026 - 20.12.2026"); empty with none.
    QString listedDays() const;

    // The listing on show; null before the first and after clear().
    RecordList* listing() const { return m_listing; }
    int rowCount() const;
    // Every list the browser may show, for a window that binds a grid to each.
    const QList<RecordList*>& lists() const { return m_lists; }

    // Another window became active: the listing is closed.
    void clear();

    enum class Page { First, After, Before, Last };

signals:
    void changed();

protected:
    RecordList* addList(const QString& sql, const QString& key);
    // A list of `table`'s rows that match `where` (a range of TARIH), in the
    // order of (TARIH, `key`), read a page at a time; the rows after (or
    // before) a row are those that follow (or precede) it in that order.
    RecordList* addPagedList(const QString& columns, const QString& table, const QString& where,
                             const QString& key);
    // The query of one page. Forwards, the index on (TARIH, key) gives the
    // rows in list order from the anchor on, as many as the page holds; a day
    // of rows without a time of day is in key order. Backwards (the last page,
    // the page before), the range's rows are sorted.
    static QString pageSql(const QString& columns, const QString& table, const QString& where,
                           const QString& key, Page page, int rows);
    // Opens `list` over whole days: its parameters are `before`, the first
    // day's start, the start of the day after the last, then `after`.
    void list(RecordList* list, ListMode mode, const QDate& first, const QDate& last,
              const QVariantList& before = {}, const QVariantList& after = {});
    // The confirmation names what goes; then the manager password; then the
    // whole table is deleted in one statement and committed, or nothing is.
    bool deleteWholeTable(const QString& table, const QString& warning, const QString& caption);

    Database& m_db;
    Dialogs& m_dialogs;

private:
    QString m_managerPassword;
    QList<RecordList*> m_lists;
    RecordList* m_listing = nullptr;
    ListMode m_mode = ListMode::ByDate;
    QDate m_listedFirst;
    QDate m_listedLast;
    QDate m_from;
    QDate m_to;
};
