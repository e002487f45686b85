#pragma once

#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "store/accounts/suppliers/SupplierForm.h"
#include "store/users/SignedInUser.h"

#include <QDir>
#include <QTest>
#include <memory>
#include <optional>

// A FIRMA row with its balance columns (committed); its FIRMAID. A balance
// column given as nullopt stays empty.
inline int addSupplier(Database& db, const QString& name, std::optional<double> bakiye = 0,
                       std::optional<double> tutar = 0, std::optional<double> kalan = 0,
                       const QVariantMap& more = {})
{
    const int id = db.nextKey(QStringLiteral("FIRMA_FIRMAID_GEN"));
    QStringList columns{QStringLiteral("FIRMAID"), QStringLiteral("ADI"), QStringLiteral("BAKIYE"),
                        QStringLiteral("TUTAR"), QStringLiteral("KALAN")};
    const auto orNull = [](std::optional<double> v) { return v ? QVariant(*v) : QVariant(); };
    QVariantList values{id, name, orNull(bakiye), orNull(tutar), orNull(kalan)};
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        columns << it.key();
        values << it.value();
    }
    db.execute(
        QStringLiteral("INSERT INTO FIRMA (%1) VALUES (?%2)")
            .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size() - 1)),
        values);
    db.commit();
    return id;
}

// BAKIYE, TUTAR, KALAN of a supplier.
inline QList<double> supplierBalance(Database& db, int id)
{
    const Row r = *db.queryOne(QStringLiteral("SELECT * FROM FIRMA WHERE FIRMAID = ?"), {id});
    return {r.number(QStringLiteral("BAKIYE")), r.number(QStringLiteral("TUTAR")),
            r.number(QStringLiteral("KALAN"))};
}

// A supplier's rows of FCARIDETAY, oldest first.
inline QList<Row> supplierMovements(Database& db, int id)
{
    return db.query(QStringLiteral("SELECT * FROM FCARIDETAY WHERE FIRMAID = ? ORDER BY FCARIID"), {id});
}

// A store database, the user at the till, a fixed clock and printing into a PDF folder.
struct SupplierFixture {
    Database db;
    ScriptedDialogs dialogs;
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(15, 40, 12))};
    ReportOutput output{dialogs};
    QString pdfFolder = testdb::tempFolder();

    SupplierFixture()
    {
        db.open(testdb::freshCopy(), testdb::password());
        output.setPdfFolderSetting(pdfFolder);
    }

    static SignedInUser user(bool mayPay = true)
    {
        SignedInUser u;
        u.id = 3;
        u.userName = QStringLiteral("MEHMET");
        u.firstName = QStringLiteral("Mehmet");
        u.rights.setFlag(Right::Odeme, mayPay);
        return u;
    }

    // The newest cash-book row of a day in progress:
    // BAKIYE 100, KBAKIYE 50, CBAKIYE 20, IBAKIYE 3, EBAKIYE 4, TAHTOP 11, ODTOP 12, GUNBASI 13, KAR 7,
    // TOPLAM 170.
    void seedCashBook()
    {
        db.execute(QStringLiteral(
                       "INSERT INTO KASA (KASID, TARIH, ISLEMTUR, ISLEMSEK, NAKIT, BAKIYE, KBAKIYE, CBAKIYE, "
                       "IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) "
                       "VALUES (?, ?, 'Giris', 'Pesinsatis', 9, 100, 50, 20, 3, 4, 11, 12, 13, 7, 170)"),
                   {db.nextKey(QStringLiteral("KASA_KASID_GEN1")), clock.workingDate()});
        db.commit();
    }
    // BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM of the newest row.
    QList<double> running()
    {
        const Row r = *db.queryOne(QStringLiteral("SELECT FIRST 1 * FROM KASA ORDER BY KASID DESC"));
        QList<double> v;
        for (const char* c : {"BAKIYE", "KBAKIYE", "CBAKIYE", "IBAKIYE", "EBAKIYE", "TAHTOP", "ODTOP",
                              "GUNBASI", "KAR", "TOPLAM"})
            v << r.number(QLatin1String(c));
        return v;
    }

    Row firma(int id) { return *db.queryOne(QStringLiteral("SELECT * FROM FIRMA WHERE FIRMAID = ?"), {id}); }
    QList<double> balance(int id) { return supplierBalance(db, id); }
    QList<Row> movements(int id) { return supplierMovements(db, id); }
    int count(const QString& table)
    {
        return db.queryOne(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table))->at(0).toInt();
    }

    // The database refuses every new row of the table from now on.
    void refuseInserts(const QString& table)
    {
        db.execute(QStringLiteral("CREATE EXCEPTION REFUSED_%1 'refused'").arg(table));
        db.execute(
            QStringLiteral("CREATE TRIGGER REFUSE_%1 FOR %1 BEFORE INSERT AS BEGIN EXCEPTION REFUSED_%1; END")
                .arg(table));
        db.commit();
    }

    // The PDF files printed so far, oldest first.
    QStringList pdfs() const
    {
        QStringList files;
        for (const QString& name :
             QDir(pdfFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            files << QDir(pdfFolder).filePath(name);
        return files;
    }
};

// The frame of a supplier test: a fresh store for every test function, the
// suppliers window's logic opened on it when the test asks, and at its end no
// question asked that was not scripted, nor an answer left over.
class SupplierTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<SupplierFixture> f;
    std::unique_ptr<SupplierForm> form;

    void openForm(bool mayPay = true)
    {
        form = std::make_unique<SupplierForm>(f->db, f->dialogs, f->clock, SupplierFixture::user(mayPay),
                                              f->output);
        form->open();
    }
    // What else the test opened over the store, closed before it.
    virtual void closeOpened() {}

private slots:
    void init() { f = std::make_unique<SupplierFixture>(); }
    void cleanup()
    {
        QCOMPARE(f->dialogs.unexpected(), 0);
        QCOMPARE(f->dialogs.answersLeft(), 0);
        closeOpened();
        form.reset();
        f.reset();
    }
};
