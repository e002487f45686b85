#pragma once

#include "RecordBrowser.h"

#include <QHash>
#include <QPair>
#include <QStringList>

// The sold-lines browser: the lines of GUNLUKSATIS on one day or between two
// days, and their sums by item (amount, quantity) or the VAT total, each sum
// shown in place of the line listing.
class SoldLines : public RecordBrowser {
    Q_OBJECT
public:
    // Which grid the window shows.
    enum class View { Lines, Sums, Vat };

    SoldLines(Database& db, Dialogs& dialogs, QString managerPassword, QObject* parent = nullptr);
    // The first page of a span of days' lines, read through the date's index.
    static QString linesSql(Page page = Page::First);

    View view() const { return m_view; }
    // The grid a list belongs in, and for the sums their query's own columns.
    View viewOf(const RecordList* list) const { return m_shape.value(list).first; }
    QStringList sumColumns(const RecordList* list) const { return m_shape.value(list).second; }

    void listByDate() override;  // "Tarihe &Göre": the day of "Bitiş Tarihi"
    void listBetween() override; // "İki Tarih Arası"
    void totalAmount();          // "Toplam &Tutar": SATISTUTARI summed by item name
    void totalQuantity();        // "Toplam& Miktar": SATIS_ADEDI by item name (and by direction on one day)
    void totalVat();             // "Toplam Kdv"
    // "Tüm Kayıtları Sil": every GUNLUKSATIS row of every day.
    bool deleteAll();

private:
    void sum(View view, RecordList* byDate, RecordList* between, bool dayColumn);

    View m_view = View::Lines;
    QHash<const RecordList*, QPair<View, QStringList>> m_shape;
    RecordList* m_linesByDate;
    RecordList* m_linesBetween;
    RecordList* m_amountByDate;
    RecordList* m_amountBetween;
    RecordList* m_quantityByDate;
    RecordList* m_quantityBetween;
    RecordList* m_vat;
};
