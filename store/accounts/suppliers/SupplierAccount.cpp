/*
 * Keeps a supplier's running balance in FIRMA and writes the movements behind it to FCARIDETAY.
 * Each public operation opens a savepoint, changes the balance through apply, inserts its detail
 * rows with the balance that came back, and releases the savepoint last. An exception on the way
 * skips the release, so the balance and its details are meant to stand or fall together. A
 * positive balance is money owed to the supplier: purchases add to it and payments take from it.
 */
#include "SupplierAccount.h"

#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "store/cash/CashBook.h"

#include <cmath>

QString supplierStatus(double balance, StatusWording wording)
{
    // Compares whole kuruş, so leftovers of floating-point sums do not count as debt: 0.004 rounds
    // to 0 and reads as settled, while 0.006 rounds to 1 and reads as owed.
    const long long kurus = std::llround(balance * 100);
    const bool saved = wording == StatusWording::Saved;
    if (kurus > 0)
        return saved ? QStringLiteral("BORCUMUZ VAR") : QStringLiteral("Borcumuz Var");
    if (kurus < 0)
        return saved ? QStringLiteral("ALACAGIMIZ VAR") : QStringLiteral("Alacagımız Var");
    return saved ? QStringLiteral("HESAP NÖTR") : QStringLiteral("Hesap Sıfır");
}

double SupplierPayment::total() const
{
    return std::round((cash + card + note + cheque) * 100) / 100 + 0.0;
}

SupplierAccount::SupplierAccount(Database& db, const Clock& clock, QString cashier)
    : m_db(db), m_clock(clock), m_cashier(std::move(cashier))
{
}

// With BAKIYE at 100, a WindowPurchase of 25 gives BAKIYE 125, TUTAR 25 and KALAN 125. A Payment
// of 40 after that gives BAKIYE 85, TUTAR 0 and KALAN 85. ScreenPurchase adds to TUTAR instead of
// replacing it and leaves KALAN and TARIH as they were.
SupplierBalance SupplierAccount::apply(Rule rule, int firmaId, double amount, const QDateTime& now)
{
    // Every expression of a SET list reads the row as it was before the
    // update, so KALAN = BAKIYE + ? is the new BAKIYE. Balances are money:
    // kept to the kuruş, so that paying off a sum of doubles leaves 0.
    QString sql;
    // Filled in the order of the question marks, which is why amount is repeated; a change to the
    // SQL needs the same change here.
    QVariantList params;
    switch (rule) {
    case Rule::WindowPurchase:
        sql = QStringLiteral("UPDATE FIRMA SET BAKIYE = ROUND(COALESCE(BAKIYE, 0) + ?, 2), TUTAR = ?, "
                             "KALAN = ROUND(COALESCE(BAKIYE, 0) + ?, 2), TARIH = ? WHERE FIRMAID = ? ");
        params = {amount, amount, amount, now, firmaId};
        break;
    case Rule::ScreenPurchase:
        sql = QStringLiteral("UPDATE FIRMA SET BAKIYE = ROUND(COALESCE(BAKIYE, 0) + ?, 2), "
                             "TUTAR = ROUND(COALESCE(TUTAR, 0) + ?, 2) WHERE FIRMAID = ? ");
        params = {amount, amount, firmaId};
        break;
    case Rule::Payment:
        sql = QStringLiteral("UPDATE FIRMA SET BAKIYE = ROUND(COALESCE(BAKIYE, 0) - ?, 2), TUTAR = 0, "
                             "KALAN = ROUND(COALESCE(BAKIYE, 0) - ?, 2), TARIH = ? WHERE FIRMAID = ? ");
        params = {amount, amount, now, firmaId};
        break;
    }
    // RETURNING reads the new values in the same statement as the update, so no separate query can
    // pick up another till's change in between.
    const auto row = m_db.executeReturning(sql + QStringLiteral("RETURNING BAKIYE, TUTAR, KALAN"), params);
    // No row came back, so no supplier has this number. Throwing here stops the callers before
    // they insert a detail row.
    if (!row)
        throw DatabaseError(QStringLiteral("Firma bulunamadı: başka bir kasada silinmiş olabilir."));
    return {row->number(QStringLiteral("BAKIYE")), row->number(QStringLiteral("TUTAR")),
            row->number(QStringLiteral("KALAN"))};
}

SupplierBalance SupplierAccount::purchase(int firmaId, double amount, const QString& invoiceNo)
{
    Savepoint together(m_db);
    // Read once, so the supplier row and the detail row carry the same time.
    const QDateTime now = m_clock.now();
    const SupplierBalance b = apply(Rule::WindowPurchase, firmaId, amount, now);
    m_db.execute(QStringLiteral("INSERT INTO FCARIDETAY (FCARIID, FIRMAID, TARIH, ADI, FATURANO, TUTARI, "
                                "GENELTOPLAM, KALAN, KASIYER) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {m_db.nextKey(QStringLiteral("FCARIDETAY_FCARIID_GEN")), firmaId, now,
                  QStringLiteral("mal alıs"), invoiceNo, amount, amount, b.bakiye, m_cashier});
    together.release();
    return b;
}

// Lowers the balance by the sum of all four means of payment and returns the key of the new detail
// row.
int SupplierAccount::pay(int firmaId, const QString& supplierName, const SupplierPayment& p)
{
    Savepoint together(m_db);
    const QDateTime now = m_clock.now();
    const double total = p.total();
    const SupplierBalance b = apply(Rule::Payment, firmaId, total, now);
    const int key = m_db.nextKey(QStringLiteral("FCARIDETAY_FCARIID_GEN"));
    m_db.execute(QStringLiteral("INSERT INTO FCARIDETAY (FCARIID, FIRMAID, TARIH, ADI, TUTAR, KREDIKARTI, "
                                "SODEX, MULTINET, GENELTOPLAM, KALAN, KASIYER) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {key, firmaId, now, QStringLiteral("Ödeme"), p.cash, p.card, p.note, p.cheque, total,
                  b.bakiye, m_cashier});
    CashDetail detail;
    detail.amount = total;
    detail.cashier = m_cashier;
    detail.supplierNo = firmaId;
    detail.supplier = supplierName;
    // The cash book is changed by the cash part alone, while detail.amount carries the whole
    // payment. Paying 30 in cash and 70 by card passes 30 as the change and 100 as the amount.
    CashBook(m_db, m_clock).change(InPlaceChange::of(InPlaceOperation::SupplierPayment, p.cash), detail);
    together.release();
    return key;
}

// The balance moves once, by the total given, and not line by line. With no lines it still moves,
// but no detail row is written.
SupplierBalance SupplierAccount::goodsIn(int firmaId, double total, const QList<GoodsInLine>& lines,
                                         const QString& invoiceNo, int receiptNo)
{
    Savepoint together(m_db);
    const QDateTime now = m_clock.now();
    const SupplierBalance b = apply(Rule::ScreenPurchase, firmaId, total, now);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const GoodsInLine& l = lines.at(i);
        // The balance after the receipt goes on the last line only. With three lines, the first
        // two store a null KALAN and the third stores the new balance.
        const bool last = i == lines.size() - 1;
        m_db.execute(QStringLiteral(
                         "INSERT INTO FCARIDETAY (FCARIID, FIRMAID, TARIH, SAAT, ADI, BARKOD, ADEDI, FIYATI, "
                         "KDV, TUTARI, FATURANO, SAATNO, KASIYER, KALAN) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {m_db.nextKey(QStringLiteral("FCARIDETAY_FCARIID_GEN")), firmaId, now, now, l.name,
                      l.barcode, l.quantity, l.price, l.vat, l.amount, invoiceNo, receiptNo, m_cashier,
                      last ? QVariant(b.bakiye) : QVariant()});
    }
    together.release();
    return b;
}
