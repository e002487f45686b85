#pragma once

#include "store/cash/CashBook.h"
#include "store/users/RightsGate.h"
#include "store/users/SignedInUser.h"

#include <QObject>
#include <optional>

class Database;
class Dialogs;

// Which back-office controls of the sales screen a user sees: the rights
// decide while the supervisor band is closed, the manager password opens it
// and then every guarded control shows.
class SupervisorBand : public QObject {
    Q_OBJECT
public:
    enum class Control {
        StockEntry,     // "&Stok ürün gir" of the stock operations panel, "&Stok Ürün gir" of the menu
        GoodsReceiving, // "Ürün adetlerini degiştir"
        Customers,      // "&Müşteriler"
        Suppliers,      // "&Firma/Tedarikçiler"
        DayEnd,         // "&Gün Sonu  yeni gün başlat", "Gün Sonu Yap Yeni Gün Başlat"
        CashBook,       // "&Kasa İşlemleri"
        ModeBox,        // the transaction mode box and its label
        PasswordChange, // "Yetkili şif değiştir "
        CashTotals,     // the cash totals panel
        Reports,        // "Günün Özeti" of the sales review panel
    };

    SupervisorBand(Database& db, Dialogs& dialogs, const Clock& clock, Rights rights,
                   QObject* parent = nullptr);

    // The screen is shown: the band closes, the rights apply and the manager
    // password is read again (a changed password counts from here on).
    void screenShown();
    // "Yetkili girişi bantı aç": true when the password matched.
    bool open();
    // "Yetkili çıkışı bantı kapat".
    void close();
    bool isOpen() const { return m_open; }

    bool visible(Control control) const;
    // Asked by every path to a guarded window as it opens; refuses with a message.
    bool admit(Right right) { return m_gate.admit(right, m_dialogs); }
    const RightsGate& rights() const { return m_gate; }
    // The current cash-book row, as the cash totals panel shows it.
    const CashBalances& totals() const { return m_totals; }
    void readTotals();

signals:
    void changed();

private:
    Database& m_db;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    Rights m_rights;
    RightsGate m_gate;                 // unlocked while the band is open
    std::optional<QString> m_password; // none while it could not be read
    bool m_open = false;
    // The mode box follows ALIS when the screen is shown but STOKGIRISI once the band has closed.
    bool m_modeBoxShown = false;
    CashBalances m_totals;
};
