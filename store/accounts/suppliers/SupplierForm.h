#pragma once

#include "SupplierAccount.h"

#include "common/database/RecordList.h"
#include "store/users/SignedInUser.h"

#include <QObject>
#include <array>
#include <optional>

class Clock;
class Database;
class Dialogs;
class ReportOutput;

// The suppliers window's rules: the supplier cards entered and corrected field
// by field, the purchases on account and the payments booked by the balance
// rule of SupplierAccount, the statement and the payment receipt. The window
// shows fields(), the lists and the states, and turns keys and clicks into
// these calls.
class SupplierForm : public QObject {
    Q_OBJECT
public:
    // In the order the Enter walk takes them.
    enum Field {
        Name,
        Phone,
        Address,
        TaxOffice,
        TaxNumber,
        Contact,
        BankAccount,
        BranchCode,
        ContactMobile,
        City,
        Fax
    };
    static constexpr int fieldCount = Fax + 1;
    enum class Mode { Browsing, Editing, Inserting };
    enum class Target { NewButton, PayButton, PurchaseButton, CloseButton };

    SupplierForm(Database& db, Dialogs& dialogs, const Clock& clock, SignedInUser user, ReportOutput& output,
                 QObject* parent = nullptr);

    static QString column(Field f);
    static QString caption(Field f);
    // What the field takes: the typed limit, never more than its column holds.
    static int maxLength(Field f);

    // A supplier's movements in key order; its one parameter is the FIRMAID.
    static QString movementsSql();

    RecordList& suppliers() { return m_suppliers; }
    RecordList& movements() { return m_movements; }

    // Opening from the sales screen: the shared transaction committed, the
    // suppliers read, the current one's movements at the newest.
    void open();
    // The window shown or active again: the lists re-read (a card being
    // entered keeps what was typed), the title and the status.
    void activated();

    Mode mode() const { return m_mode; }
    bool saveVisible() const { return m_mode != Mode::Browsing; }
    bool canPay() const { return m_user.can(Right::Odeme); }
    bool hasSupplier() const { return m_mode == Mode::Inserting || !m_suppliers.current().isEmpty(); }
    QString field(Field f) const { return m_fields[f]; }
    int supplierNo() const; // 0: a new card not yet saved, or none
    double balance() const; // BAKIYE of the card shown
    QDateTime lastMovement() const;
    QString title() const;
    QString status() const;

    // Typing into a field of the card shown starts correcting it.
    void setField(Field f, const QString& text);
    // Enter in a field: the focus moves on; in the last field the card is saved.
    void enter(Field f);

    void newSupplier(); // "Firma &Gir"
    bool save();        // "Kaydet"
    bool pay();         // "&Ödeme Yap"
    bool purchase();    // "&Mal Alıs"
    void statement();   // "&Rapor Al"
    bool remove();      // "Firma Sil"

signals:
    void fieldsChanged(); // the card, its number, balance, date, the title and the status
    void stateChanged();  // the mode and the visibility of "Kaydet"
    void focusField(SupplierForm::Field f);
    void focusTarget(SupplierForm::Target t);

private:
    void moved(); // the current supplier changed: its card, its movements
    void showCard();
    void loadMovements();
    void reread(int standOn);
    void setMode(Mode m);
    // The name asked for a new card; false where the user gave none.
    bool startCard(const QString& caption, const QString& existsText, Target onEmpty, bool messageOnEmpty);
    std::optional<int> findByName(const QString& name);
    // An amount typed into a prompt: text that is no number is 0; a number the
    // table of ranges refuses is shown with its rule (nullopt).
    std::optional<double> askAmount(const QString& caption, const QString& prompt, Target refocus);
    void printReceipt(int movementKey);

    Database& m_db;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    SignedInUser m_user;
    ReportOutput& m_output;
    RecordList m_suppliers;
    RecordList m_movements;
    std::array<QString, fieldCount> m_fields;
    Mode m_mode = Mode::Browsing;
    StatusWording m_wording = StatusWording::Listed;
    bool m_rereading = false;
};
