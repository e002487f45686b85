#pragma once

#include "LetterCommands.h"
#include "LineEntry.h"
#include "LineStore.h"
#include "OpenReceipt.h"
#include "ReceiptPort.h"
#include "ReceiptSwitch.h"
#include "SaleCompletion.h"
#include "SaleContext.h"
#include "SaleMode.h"
#include "SaleProfile.h"
#include "SaleTotals.h"
#include "ScreenEvents.h"
#include "ScreenState.h"

#include "common/database/Database.h"
#include "common/ui/Numbers.h"
#include "store/cash/CashBook.h"
#include "store/stock/StockStore.h"
#include "store/users/SignedInUser.h"

#include <QObject>
#include <functional>
#include <optional>

class Clock;
class Devices;
class Dialogs;
class Sounds;

// The sales screen without its widgets: the barcode box, the quantity box, the
// mode and price list, the receipt number, the open lines, the completion keys
// and what it tells its window. Line entry, the letter commands and the
// completion are its parts, each given the screen's state, the services and
// what it may tell the screen; the profile says which screen it is.
class SaleScreen : public QObject, private ScreenEvents {
    Q_OBJECT
public:
    using Mode = SaleMode;
    using Panel = SalePanel;

    struct Services {
        Database& db;
        Dialogs& dialogs;
        Devices& devices;
        Sounds& sounds;
        ReceiptPort& receipts;
        const Clock& clock;
        // The till's own file, where its open lines are kept when they are
        // not on the data path `db`; none: on `db`.
        Database* lines = nullptr;
    };

    SaleScreen(Services services, SignedInUser user, SaleProfile profile = SaleProfile::salesScreen(),
               QObject* parent = nullptr);

    const SaleProfile& profile() const { return m_profile; }

    // Showing the screen: the receipt number, the lines an earlier run left
    // open, the totals.
    void show();
    // After a day end: the till's own receipt counter starts at 1 again
    // (the day end resets the data path's, which a single till shares).
    void numberFromOne();
    // The screen became the active window again.
    void activated();

    // Only the active screen takes keys and barcodes; the other screen's
    // hand-over switches it. What reaches the other screen all the same is
    // refused with a message, never dropped without a word.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // The barcode box as typed; "*" acts at once.
    void setBarcodeText(const QString& text);
    const QString& barcodeText() const { return m_state.barcode; }
    // Enter: a command letter alone in the box runs its command, anything else is a code.
    void enter();
    void functionKey(int qtKey); // Qt::Key_F1 ... Qt::Key_F11
    // A button standing for a letter command: runs as if the letter alone
    // were entered, whatever the box held, and the box ends empty.
    void letterButton(QChar letter);
    // The on-screen keypad: "0"-"9" and "," append, "C" clears, "Sil" takes
    // the last character back, "Enter" enters the box.
    void keypadKey(const QString& key);
    // The box emptied and given the focus, as the window's own buttons leave it.
    void clearBarcodeBox() { clearBarcode(); }
    // A picture key: its barcode into the box (or after what it holds), then Enter.
    void pictureKey(const QString& barcode);

    const QString& quantityText() const { return m_state.quantity; }
    void setQuantity(int n); // the quantity keys
    void addOneToQuantity(); // "+Adedi"
    void askQuantity();      // " Adet Girin"

    // Line buttons and the grid.
    void selectLine(int lineId);
    void deleteSelectedLine();
    void editSelectedLine(const QString& quantity, const QString& price);
    // Any open line given a new quantity and price as typed ("Kaydı Düzenle",
    // the grid's quantity and price columns): stock, VAT and profit follow.
    // True when stored; a refusal is told.
    bool editLine(int lineId, const QString& quantity, const QString& price);
    void increaseSelectedLine();

    Mode mode() const { return m_state.mode; }
    QString modeText() const;
    void setMode(Mode mode);
    bool canChangeMode() const;
    // Whether the mode box is offered: the rights decide, and the supervisor band.
    void setModeChangeAllowed(bool allowed) { m_modeChangeAllowed = allowed; }
    int priceList() const { return m_state.priceList; }
    void setPriceList(int list);
    // The list another screen chose, taken without a question while the receipt is empty.
    void followPriceList(int list);

    // Switches of the completion.
    void setCalculatesChange(bool on) { m_state.calculateChange = on; }
    bool calculatesChange() const { return m_state.calculateChange; }
    QString changeSettingText() const;
    // Whether completed receipts print; the screen's controls toggle the switch.
    ReceiptSwitch& receiptSwitch() { return m_receiptSwitch; }
    bool printsReceipts() const { return m_receiptSwitch.isOn(); }
    void setPrintsReceipts(bool on)
    {
        if (on != printsReceipts())
            m_receiptSwitch.toggle();
    }
    // Set by the banknote buttons and " Alınan Parayı Girin"; the cash sale
    // shows the change from it and forgets it.
    std::optional<double> moneyReceived() const { return m_state.moneyReceived; }
    void banknote(int amount); // the "5 tl" ... "200 tl" buttons: money received, then F8
    void askMoneyReceived();   // " Alınan Parayı Girin"

    // What the other sales screen's receipt holds, to keep the numbers apart.
    void setOtherScreen(OtherScreenReceipt other) { m_state.other = other; }
    // "KAPAT  ": true when the screen closed and the program is to end.
    bool close();
    // An account panel finishes the open receipt with its own rows.
    bool completeFromPanel(const SaleCompletion::PanelRows& rows) { return m_completion.completeWith(rows); }
    // Closing without the program's end: the receipt number kept in FIS. True when stored.
    bool storeReceiptNo();
    // An "anamenu" row in the cash book under this screen's receipt number; true when written.
    bool writeMarkerRow();
    // While the receipt is empty, its number is raised until it passes `other`.
    void keepReceiptAbove(int other);
    bool hasOpenLines() const { return m_state.hasLines(); }
    void clearItem() { clearItemDisplay(); }

    // The product picker's line: the item at its list price, as many as the
    // quantity box holds (empty: one).
    void addPickedItem(const StockItem& item);
    // A panel finishing the receipt on an account.
    void completeOnAccount(const SaleCompletion::AccountFinish& finish)
    {
        m_completion.completeOnAccount(finish);
    }

    int receiptNo() const { return m_state.receiptNo; }
    const SaleTotals& totals() const { return m_state.totals; }
    // The open receipt: its lines where the till keeps them, their totals, the counter.
    OpenReceipt& openReceipt() { return m_receipt; }
    // The open lines read afresh; nullopt when the database refused (the error is shown).
    std::optional<QList<OpenLine>> readLines();
    std::optional<int> currentLine() const
    {
        return m_state.current ? std::optional<int>(m_state.current->id) : std::nullopt;
    }
    std::optional<double> repeatCounter() const { return m_state.repeat; }
    const SignedInUser& user() const { return m_user; }
    QString dateText() const;
    QString clockText() const;

    // The item display: name, barcode and stock of the item last found.
    struct ItemDisplay {
        QString name, barcode, stock;
    };
    const ItemDisplay& itemDisplay() const { return m_item; }

signals:
    void barcodeTextChanged(const QString& text);
    void quantityTextChanged(const QString& text);
    // Line by line, once the rows have landed.
    void lineAdded(const OpenLine& line);
    void lineChanged(const OpenLine& line);
    void lineRemoved(int lineId);
    void linesCleared();
    void linesReset();                   // read them all again
    void currentLineChanged(int lineId); // 0: none
    void totalsChanged(const SaleTotals& totals);
    void itemDisplayChanged();
    void receiptNoChanged(int receiptNo);
    void modeChanged(SaleScreen::Mode mode);
    void priceListChanged(int list);
    void notFound(); // the window flashes red
    void focusBarcode();
    void panelRequested(SaleScreen::Panel panel);
    void productPickerRequested();
    void otherScreenRequested();
    // A scan or key reached this screen while the other one takes them: that one belongs in front.
    void awayInputRefused();

private:
    void runLetter(QChar letter);
    void panelKey(Panel panel);
    void setCurrent(std::optional<CurrentLine> current);
    // A failure undid work the screen already shows: it shows what the database holds again.
    quint64 undoneUnits();
    void reread();
    bool m_rereading = false;
    void refuseAway();

    // What the parts tell the screen.
    void message(const QString& text, const QString& caption = {}) override;
    void refuseNumber(TypedNumber kind) override;
    void showBarcode(const QString& text) override;
    void clearBarcode() override;
    void clearQuantity() override;
    void focusBarcodeBox() override { emit focusBarcode(); }
    void showItem(const StockItem& item, std::optional<double> stock) override;
    void clearItemDisplay() override;
    void afterLinesChanged(std::optional<CurrentLine> current) override;
    void refreshTotals() override;
    void standOnLastLine() override;
    void receiptNoShown() override { emit receiptNoChanged(m_state.receiptNo); }
    void flashNotFound() override { emit notFound(); }
    void openProductPicker() override { emit productPickerRequested(); }
    bool guarded(const std::function<void()>& f, const QString& errorText = {}) override;
    bool lookUp(const QString& code, std::optional<StockItem>& item) override;

    Database& m_db;
    Dialogs& m_dialogs;
    Devices& m_devices;
    Sounds& m_sounds;
    ReceiptPort& m_receipts;
    const Clock& m_clock;
    SignedInUser m_user;
    SaleProfile m_profile;
    OpenReceipt m_receipt;
    LineStore& m_lines = m_receipt.lines();
    StockStore m_stock;
    CashBook m_cash;

    bool m_active = true;
    bool m_modeChangeAllowed = m_user.can(Right::Alis);
    ScreenState m_state;
    ReceiptSwitch m_receiptSwitch;
    ItemDisplay m_item;

    const SaleContext m_context{m_db,      m_dialogs, m_devices, m_sounds, m_receipts, m_clock,        m_user,
                                m_profile, m_receipt, m_lines,   m_stock,  m_cash,     m_receiptSwitch};
    LineEntry m_entry{m_context, m_state, *this};
    LetterCommands m_letters{m_context, m_state, *this, m_entry};
    SaleCompletion m_completion{m_context, m_state, *this};
};
