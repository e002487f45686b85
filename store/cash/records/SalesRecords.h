#pragma once

#include "RecordBrowser.h"

#include <QStringList>

// The sales-record browser: the receipts of SATIS on one day, between two
// days, or of one payment kind, with the sum of their totals.
class SalesRecords : public RecordBrowser {
    Q_OBJECT
public:
    SalesRecords(Database& db, Dialogs& dialogs, QString managerPassword, QObject* parent = nullptr);

    // The entries of the payment-kind list.
    static QStringList kinds();
    // The first page of a day's sales (and any span's), read through the date's index.
    static QString byDateSql(Page page = Page::First);

    void listByDate() override;  // "&Tarihe Göre": the day of "Bitiş Tarihi"
    void listBetween() override; // "İki Tarih Arası"
    // "&Satış Şekli": the rows of exactly that kind; by date it takes the day
    // of "Başlangıc Tarihi", between dates both. An empty kind is refused.
    void listKind(const QString& kind);
    // "TÜM Kayıtları sil": every SATIS row of every day.
    bool deleteAll();

    // The sum of TUTAR over the listed rows; null totals count as 0.
    double total() const;
    // "Toplam Satıs" as shown: the shortest decimal form of the sum.
    QString totalText() const;

private:
    RecordList* m_byDate;
    RecordList* m_between;
    RecordList* m_kind;
};
