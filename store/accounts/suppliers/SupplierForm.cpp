/*
 * Runs the suppliers window's logic without touching a widget. It holds the card being typed, a
 * list of suppliers, a list of the current supplier's movements, and a mode that says whether the
 * card mirrors the list, corrects it or is new. When the user moves to another supplier, moved()
 * drops typed text and loads that supplier. Saving, paying and purchasing check the input first,
 * write and commit inside one guarded block, then reread the lists with m_rereading set so that
 * the change signal stays without effect. The window learns of results through signals and reads
 * the state back.
 */
#include "SupplierForm.h"

#include "SupplierReports.h"
#include "store/accounts/Logging.h"
#include "store/accounts/company/OwnCompany.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by SupplierForm::Field, so the table below must keep the order of that enum; a row out
// of place would save one field under another's column.
struct FieldInfo {
    const char* column;
    const char* caption;
    int typed; // characters the card takes; 0: as many as the column holds
};

// clang-format off
constexpr FieldInfo fieldInfo[SupplierForm::fieldCount] = {
    {"ADI",        "FİRMA ADI",     40},
    {"TEL1",       "FİRMA TEL",     20},
    {"ADRES1",     "FİRMA ADRES",   40},
    {"VERGI_D",    "VERGİ DAİRESİ", 20},
    {"VERGI_N",    "VERGİ NO",      20},
    {"YETKILI",    "YETKİLİ",       20},
    {"BANHESAP",   "HESAP NO",       0},
    {"SUBEKODU",   "ŞUBE KODU",      0},
    {"YETKILICEP", "YETKİLİ CEP",   20},
    {"SEHIR",      "SEHİR",         20},
    {"FAX",        "FİRMAFAX",      20},
};
// clang-format on

const QString invalidAmount = QStringLiteral("Gecerli bir deger\ngirmediniz islem iptal edilecek");

// Compares whole kuruş: 0.004 * 100 rounds to 0 and counts as zero, 0.006 * 100 rounds to 1 and
// does not.
bool isZero(double amount)
{
    return std::llround(amount * 100) == 0;
}

} // namespace

QString SupplierForm::column(Field f)
{
    return QString::fromLatin1(fieldInfo[f].column);
}

QString SupplierForm::caption(Field f)
{
    return QString::fromUtf8(fieldInfo[f].caption);
}

// For example, a typed limit of 40 over a column of 30 gives 30; a typed limit of 0 gives the
// column's full width.
int SupplierForm::maxLength(Field f)
{
    const int width = storeSchema().width(QStringLiteral("FIRMA"), column(f));
    return fieldInfo[f].typed > 0 ? std::min(fieldInfo[f].typed, width) : width;
}

QString SupplierForm::movementsSql()
{
    return QStringLiteral("select*from FCARIDETAY  where FIRMAID=?  ORDER BY  FCARIID");
}

SupplierForm::SupplierForm(Database& db, Dialogs& dialogs, const Clock& clock, SignedInUser user,
                           ReportOutput& output, QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_clock(clock), m_user(std::move(user)),
      m_output(output), m_suppliers(db, QStringLiteral("select * from FIRMA order by ADI COLLATE PXW_TURK"),
                                    QStringLiteral("FIRMA"), QStringLiteral("FIRMAID")),
      m_movements(db, movementsSql(), QStringLiteral("FCARIDETAY"), QStringLiteral("FCARIID"))
{
    // A reread moves the current row too. Without the flag its signal would run moved() and wipe a
    // card the user is still typing.
    connect(&m_suppliers, &RecordList::currentChanged, this, [this] {
        if (!m_rereading)
            moved();
    });
}

// ---- what is shown ------------------------------------------------------------------------------------

int SupplierForm::supplierNo() const
{
    // While a new card is typed the list still stands on a stored supplier, so the mode is tested
    // first; otherwise the new card would carry that supplier's number.
    return m_mode == Mode::Inserting ? 0 : m_suppliers.value(QStringLiteral("FIRMAID")).toInt();
}

double SupplierForm::balance() const
{
    return m_mode == Mode::Inserting ? 0 : m_suppliers.value(QStringLiteral("BAKIYE")).toDouble();
}

QDateTime SupplierForm::lastMovement() const
{
    return m_mode == Mode::Inserting ? QDateTime() : m_suppliers.value(QStringLiteral("TARIH")).toDateTime();
}

QString SupplierForm::title() const
{
    if (m_mode == Mode::Inserting || m_suppliers.current().isEmpty())
        return {};
    return m_suppliers.text(QStringLiteral("ADI")) + QStringLiteral(" ") +
           QStringLiteral("ADLI FİRMA NIN CARİ HAREKETLERİ");
}

QString SupplierForm::status() const
{
    return hasSupplier() ? supplierStatus(balance(), m_wording) : QString();
}

// Overwrites what was typed. Code that changes the mode or m_wording does so before this call,
// because fieldsChanged makes the window read the status as well.
void SupplierForm::showCard()
{
    for (int f = 0; f < fieldCount; ++f)
        m_fields[f] = m_mode == Mode::Inserting ? QString() : m_suppliers.text(column(Field(f)));
    emit fieldsChanged();
}

// Follows the row the supplier list stands on, whatever the mode. The query is ordered by FCARIID,
// so last() stands on the movement with the highest key.
void SupplierForm::loadMovements()
{
    const int no = m_suppliers.value(QStringLiteral("FIRMAID")).toInt();
    guarded(m_dialogs, lcAccounts, "reading the supplier's movements", [&] {
        m_movements.setParams({no});
        m_movements.open();
        m_movements.last();
    });
}

void SupplierForm::setMode(Mode m)
{
    if (m == m_mode)
        return;
    m_mode = m;
    emit stateChanged();
}

// Ends the entry first: showCard() would blank the card if the mode were still Inserting.
// Corrections not yet saved are lost here.
void SupplierForm::moved()
{
    setMode(Mode::Browsing);
    m_wording = StatusWording::Listed;
    loadMovements();
    showCard();
}

// Refreshes the list and returns to the supplier with key standOn; 0 leaves the position to the
// refresh. As the change signal is muted, the movements are loaded by hand. Mode and m_fields stay
// untouched: the caller decides whether typed text survives.
void SupplierForm::reread(int standOn)
{
    m_rereading = true;
    guarded(m_dialogs, lcAccounts, "rereading the suppliers", [&] {
        m_suppliers.refresh();
        if (standOn != 0)
            m_suppliers.locate(QStringLiteral("FIRMAID"), QString::number(standOn));
    });
    m_rereading = false;
    loadMovements();
}

void SupplierForm::open()
{
    m_rereading = true;
    guarded(m_dialogs, lcAccounts, "opening the suppliers", [&] {
        m_db.commit();
        m_suppliers.open();
    });
    m_rereading = false;
    setMode(Mode::Browsing);
    m_wording = StatusWording::Listed;
    loadMovements();
    showCard();
}

void SupplierForm::activated()
{
    if (!m_suppliers.isOpen()) {
        open();
        return;
    }
    reread(supplierNo());
    // In Browsing the card is refilled from the fresh record. In the other modes m_fields stays as
    // typed, and the signal alone lets the window redraw the balance, date and status.
    if (m_mode == Mode::Browsing)
        showCard();
    else
        emit fieldsChanged();
}

// ---- the card ------------------------------------------------------------------------------------------

void SupplierForm::setField(Field f, const QString& typed)
{
    // The first change to a shown card switches to Editing; with no supplier in the list the text
    // is dropped. The other fields were filled by showCard() and are saved along with this one.
    if (m_mode == Mode::Browsing) {
        if (m_suppliers.current().isEmpty())
            return;
        setMode(Mode::Editing);
    }
    QString text = f == ContactMobile ? lowerTurkish(typed) : typed;
    text.truncate(maxLength(f));
    if (m_fields[f] == text)
        return;
    m_fields[f] = text;
    emit fieldsChanged();
}

void SupplierForm::enter(Field f)
{
    if (f == Fax) {
        if (m_mode != Mode::Browsing)
            save();
        return;
    }
    emit focusField(Field(f + 1));
}

// Both the stored name and the given one are folded before they are compared. Where several rows
// match, the lowest FIRMAID is returned.
std::optional<int> SupplierForm::findByName(const QString& name)
{
    std::optional<int> found;
    guarded(m_dialogs, lcAccounts, "finding a supplier by name", [&] {
        // A name stored by an older rule of upper case is the same name.
        if (const auto row = m_db.queryOne(
                QStringLiteral("SELECT FIRST 1 FIRMAID FROM FIRMA WHERE %1 = ? ORDER BY FIRMAID")
                    .arg(foldedColumnSql(QStringLiteral("ADI"))),
                {foldTurkish(name)}))
            found = row->integer(QStringLiteral("FIRMAID"));
    });
    return found;
}

bool SupplierForm::startCard(const QString& caption, const QString& existsText, Target onEmpty,
                             bool messageOnEmpty)
{
    const QString name =
        upperTurkish(m_dialogs.input(caption, QStringLiteral("Firma Adi")).value_or(QString()).trimmed());
    // A cancelled prompt arrives here as an empty name too. A correction in progress is given up
    // as well, since the card is filled again from the list.
    if (name.isEmpty()) {
        setMode(Mode::Browsing);
        showCard();
        emit focusTarget(onEmpty);
        if (messageOnEmpty)
            m_dialogs.message(QStringLiteral("Firma adini bos Gecemezsniz ") + QStringLiteral("\n") +
                              QStringLiteral("islem iptal edilecek"));
        return false;
    }
    // The name goes into m_fields directly, past the cut made in setField(), so its length is
    // checked here. The mode and the card shown stay as they were.
    if (name.size() > maxLength(Name)) {
        emit focusTarget(onEmpty);
        m_dialogs.message(
            QStringLiteral("Firma adı en fazla %1 harf olabilir; firma kaydedilmedi.").arg(maxLength(Name)));
        return false;
    }
    // A name already on file turns the new card into a correction of the existing one. The reread
    // comes first, because showCard() copies the record from the list.
    if (const auto existing = findByName(name)) {
        m_dialogs.message(existsText);
        reread(*existing);
        m_wording = StatusWording::Listed;
        setMode(Mode::Editing);
        showCard();
    } else {
        setMode(Mode::Inserting);
        showCard();
        // Set after showCard(), which blanks the whole card in this mode, the name included.
        m_fields[Name] = name;
        emit fieldsChanged();
    }
    emit focusField(Phone);
    return true;
}

void SupplierForm::newSupplier()
{
    startCard(QStringLiteral("Firma Gir"),
              QStringLiteral(" Bu isimde firma zaten var yanlızca") + QStringLiteral("\n") +
                  QStringLiteral(" düzeltme yapabilirsiniz"),
              Target::NewButton, true);
}

// A refusal returns false with the mode and the typed text kept, so the user can correct and save
// again. True means the card was committed, whatever the user answers to the offer of another one.
bool SupplierForm::save()
{
    if (m_mode == Mode::Browsing)
        return false;
    m_fields[Name] = m_fields[Name].trimmed();
    const QString name = m_fields[Name];
    if (name.isEmpty()) {
        emit focusField(Name);
        m_dialogs.message(QStringLiteral("Firma adini bos Gecemezsniz ") + QStringLiteral("\n") +
                          QStringLiteral("islem iptal edilecek"));
        return false;
    }
    // A card may match itself: correcting supplier 7 passes when 7 is found and is refused when 3
    // is found. A new card has number 0, so a stored supplier of that name refuses it.
    const auto sameName = findByName(name);
    if (sameName && *sameName != supplierNo()) {
        emit focusField(Name);
        m_dialogs.message(QStringLiteral(" Bu isimde firma zaten var yanlızca") + QStringLiteral("\n") +
                          QStringLiteral(" düzeltme yapabilirsiniz"));
        return false;
    }

    QStringList columns;
    QVariantList values;
    for (int f = 0; f < fieldCount; ++f) {
        columns << column(Field(f));
        values << m_fields[f];
    }
    int key = supplierNo();
    const bool saved = guarded(m_dialogs, lcAccounts, "saving the supplier", [&] {
        if (m_mode == Mode::Inserting) {
            key = m_db.nextKey(QStringLiteral("FIRMA_FIRMAID_GEN"));
            // One ? for FIRMAID and eleven repeated ones make twelve, matching the key followed by
            // the eleven field values in Field order.
            m_db.execute(
                QStringLiteral("INSERT INTO FIRMA (FIRMAID, %1, BAKIYE, TUTAR, KALAN) "
                               "VALUES (?%2, 0, 0, 0)")
                    .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(fieldCount)),
                QVariantList{key} + values);
        } else {
            // Only the card: the balance columns stay as the movements left them.
            const int changed = m_db.execute(QStringLiteral("UPDATE FIRMA SET %1 = ? WHERE FIRMAID = ?")
                                                 .arg(columns.join(QStringLiteral(" = ?, "))),
                                             values + QVariantList{key});
            // No row changed means the supplier is gone. Throwing skips the commit and makes
            // guarded() return false, so the card stays open.
            if (changed == 0)
                throw DatabaseError(QStringLiteral("Firma bulunamadı: başka bir kasada silinmiş olabilir."));
        }
        m_db.commit();
    });
    if (!saved)
        return false;

    // Leaving the entry mode first lets showCard() read the stored record. The reread goes by key
    // because a changed name can move the row in the ADI order.
    setMode(Mode::Browsing);
    reread(key);
    m_wording = StatusWording::Saved;
    showCard();
    if (m_dialogs.confirm(QStringLiteral("Yeni Kayıt Girecekmisiniz"), QStringLiteral("DİKKAT"))) {
        startCard(QStringLiteral("Firma Girisi"),
                  QStringLiteral("Bu Firma Zaten Kayıtlı yanlızca") + QStringLiteral("\n") +
                      QStringLiteral("Düzeltme Yapabilirsiniz"),
                  Target::CloseButton, false);
    } else {
        emit focusTarget(Target::NewButton);
    }
    return true;
}

bool SupplierForm::remove()
{
    if (m_suppliers.current().isEmpty())
        return false;
    // Counted in the database, as the list may be older than the latest change. COUNT returns a
    // row even for an empty table, so the result can be dereferenced.
    int count = 0;
    if (!guarded(m_dialogs, lcAccounts, "counting the suppliers",
                 [&] { count = m_db.queryOne(QStringLiteral("SELECT COUNT(*) FROM FIRMA"))->at(0).toInt(); }))
        return false;
    if (count <= 1) {
        m_dialogs.message(QStringLiteral("Son Kaydı Silemezsiniz"));
        return false;
    }
    if (!m_dialogs.confirmDelete(QStringLiteral("kayıt silinsinmi"), QStringLiteral("kayıt sil"),
                                 Dialogs::Icon::Error)) {
        m_dialogs.message(QStringLiteral("kaydın silinmesi iptal edildi"));
        return false;
    }
    const int key = m_suppliers.value(QStringLiteral("FIRMAID")).toInt();
    const bool deleted = guarded(m_dialogs, lcAccounts, "deleting the supplier", [&] {
        m_db.execute(QStringLiteral("DELETE FROM FIRMA WHERE FIRMAID = ?"), {key});
        m_db.commit();
    });
    // Runs after a failed delete as well, so the screen shows what is stored. The refresh is muted
    // and moved() is called once by hand.
    setMode(Mode::Browsing);
    m_rereading = true;
    guarded(m_dialogs, lcAccounts, "rereading the suppliers", [&] { m_suppliers.refresh(); });
    m_rereading = false;
    moved();
    return deleted;
}

// ---- money ---------------------------------------------------------------------------------------------

std::optional<double> SupplierForm::askAmount(const QString& caption, const QString& prompt, Target refocus)
{
    // Cancel, blank and text that is no number give 0, which pay() takes as a part not used and
    // purchase() refuses. After nullopt the caller just stops, as the message has been shown.
    const QString answer = m_dialogs.input(caption, prompt).value_or(QString());
    if (!parseNumber(answer))
        return 0.0;
    const auto amount = readTyped(answer, TypedNumber::Money);
    if (!amount) {
        emit focusTarget(refocus);
        m_dialogs.message(typedNumberRule(TypedNumber::Money));
    }
    return amount;
}

bool SupplierForm::pay()
{
    if (!canPay() || m_mode == Mode::Inserting || m_suppliers.current().isEmpty())
        return false;
    SupplierPayment p;
    const struct {
        const char16_t* caption;
        const char16_t* prompt;
        double* part;
    } prompts[] = {{u"Nakit Ödenen ", u"Nakit miktar ", &p.cash},
                   {u"kredi kartı ", u"kredi kartı ile Ödenen ", &p.card},
                   {u"Senet ", u"Senet ile Ödenen  ", &p.note},
                   {u"Cek ", u"Cek ile Ödenen", &p.cheque}};
    for (const auto& q : prompts) {
        const auto amount =
            askAmount(QString::fromUtf16(q.caption), QString::fromUtf16(q.prompt), Target::PayButton);
        if (!amount)
            return false;
        *q.part = *amount;
    }
    // Parts that each pass the range can add up to a sum that does not.
    if (!withinTypedRange(p.total(), TypedNumber::Money)) {
        emit focusTarget(Target::PayButton);
        m_dialogs.message(typedNumberRule(TypedNumber::Money));
        return false;
    }
    if (isZero(p.total())) {
        emit focusTarget(Target::PayButton);
        m_dialogs.message(invalidAmount);
        return false;
    }
    const int key = m_suppliers.value(QStringLiteral("FIRMAID")).toInt();
    const QString name = m_suppliers.text(QStringLiteral("ADI"));
    int movement = 0;
    const bool paid = guarded(m_dialogs, lcAccounts, "paying the supplier", [&] {
        // The commit is left to this block. Cash 100, card 50 and cheque 25.50 make a total of
        // 175.50, so a BAKIYE of 500 becomes 324.50.
        movement = SupplierAccount(m_db, m_clock, m_user.userName).pay(key, name, p);
        m_db.commit();
    });
    // Done after a failure too, so the balance shown is the stored one. A correction being typed
    // is dropped.
    setMode(Mode::Browsing);
    reread(key);
    m_wording = StatusWording::Listed;
    showCard();
    if (!paid)
        return false;
    // Offered only once the payment is committed: a receipt that cannot be printed does not undo
    // it.
    if (m_dialogs.confirm(QStringLiteral("ödeme fişi kesilsinmi"), QStringLiteral("ödeme fişi kes")))
        printReceipt(movement);
    emit focusTarget(Target::CloseButton);
    return true;
}

bool SupplierForm::purchase()
{
    if (m_mode == Mode::Inserting || m_suppliers.current().isEmpty())
        return false;
    const auto amount =
        askAmount(QStringLiteral("Mal Alıs"), QStringLiteral("Alınan Mal Tutarı"), Target::PurchaseButton);
    if (!amount)
        return false;
    if (isZero(*amount)) {
        emit focusTarget(Target::PurchaseButton);
        m_dialogs.message(invalidAmount);
        return false;
    }
    const QString invoice =
        m_dialogs.input(QStringLiteral("Fatura No"), QStringLiteral("Fatura No")).value_or(QString());
    if (const QString refusal = tooLongForColumn(invoice, QStringLiteral("FCARIDETAY"),
                                                 QStringLiteral("FATURANO"), QStringLiteral("Fatura No"));
        !refusal.isEmpty()) {
        emit focusTarget(Target::PurchaseButton);
        m_dialogs.message(refusal);
        return false;
    }
    const int key = m_suppliers.value(QStringLiteral("FIRMAID")).toInt();
    const bool bought = guarded(m_dialogs, lcAccounts, "booking a purchase", [&] {
        SupplierAccount(m_db, m_clock, m_user.userName).purchase(key, *amount, invoice);
        m_db.commit();
    });
    setMode(Mode::Browsing);
    reread(key);
    m_wording = StatusWording::Listed;
    showCard();
    if (bought)
        emit focusTarget(Target::CloseButton);
    return bought;
}

// ---- print-outs ----------------------------------------------------------------------------------------

void SupplierForm::statement()
{
    if (m_mode == Mode::Inserting || m_suppliers.current().isEmpty())
        return;
    const int key = m_suppliers.value(QStringLiteral("FIRMAID")).toInt();
    // Reloaded so that movements booked since the last read can appear on the paper. The list on
    // screen is the same object and jumps to its last row.
    loadMovements();
    std::optional<ReportDocument> doc;
    guarded(m_dialogs, lcAccounts, "printing the supplier's statement", [&] {
        const auto supplier = m_db.queryOne(QStringLiteral("SELECT * FROM FIRMA WHERE FIRMAID = ?"), {key});
        if (!supplier)
            throw DatabaseError(QStringLiteral("Firma bulunamadı: başka bir kasada silinmiş olabilir."));
        QList<Row> rows;
        for (int i = 0; i < m_movements.count(); ++i)
            rows << m_movements.row(i);
        doc = SupplierReports::statement(*supplier, rows, m_clock.now());
    });
    if (doc)
        m_output.preview(*doc);
}

void SupplierForm::printReceipt(int movementKey)
{
    // Works from the movement's key alone: the supplier is found through the FIRMAID in that row,
    // so the receipt does not depend on where the list stands.
    std::optional<ReportDocument> doc;
    guarded(m_dialogs, lcAccounts, "printing a supplier receipt", [&] {
        const auto payment =
            m_db.queryOne(QStringLiteral("SELECT * FROM FCARIDETAY WHERE FCARIID = ?"), {movementKey});
        const auto supplier = payment ? m_db.queryOne(QStringLiteral("SELECT * FROM FIRMA WHERE FIRMAID = ?"),
                                                      {payment->integer(QStringLiteral("FIRMAID"))})
                                      : std::nullopt;
        if (!payment || !supplier)
            throw DatabaseError(QStringLiteral("Ödeme bulunamadı: fiş basılamadı."));
        doc = SupplierReports::paymentReceipt(OwnCompany::read(m_db), *supplier, *payment, m_clock.now());
    });
    if (doc)
        m_output.preview(*doc);
}
