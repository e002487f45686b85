#pragma once

#include "tests/store/sales/SalesFixture.h"

// One cash point of a store whose data path is shared: its own file holds
// its open receipt, its receipt counter and its users; sales, stock, journal
// and cash book are on the data path.
struct Till {
    Database data;
    Database local;
    ScriptedDialogs dialogs;
    FakeDevices devices;
    RecordingSounds sounds;
    RecordingReceipts receipts;
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(14, 30, 5))};
    SignedInUser user;
    std::unique_ptr<SaleScreen> screen;
    // Off: a single till, its data path its own file.
    bool ownFile = true;

    // login: who the till signs in to the data path as.
    explicit Till(const QString& dataPath, const QString& cashier = QStringLiteral("AYSE"),
                  const DatabaseLogin& login = DatabaseLogin(testdb::password()), bool apart = true)
        : ownFile(apart)
    {
        user = SalesFixture::cashier();
        user.userName = cashier;
        data.open(dataPath, login);
        data.setActionTimeout(tillActionLimit); // as the till's own wiring sets it
        if (ownFile) {
            local.open(testdb::freshCopy(), testdb::password());
            data.shareTransactionWith(local);
        }
        restart();
    }

    // The program starts again on the same two files.
    void restart()
    {
        screen.reset();
        screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{data, dialogs, devices, sounds, receipts, clock, ownFile ? &local : nullptr},
            user);
        screen->show();
    }

    void scan(const QString& code)
    {
        screen->setBarcodeText(code);
        screen->enter();
    }
    void cash() { screen->functionKey(Qt::Key_F8); }
    int openLines()
    {
        return (ownFile ? local : data)
            .queryOne(QStringLiteral("SELECT COUNT(*) FROM GECICI"))
            ->at(0)
            .toInt();
    }
};

// A reader of the shared data path.
inline double number(Database& db, const QString& sql, const QVariantList& params = {})
{
    const auto row = db.queryOne(sql, params);
    return row ? row->at(0).toDouble() : 0;
}
