#pragma once

#include "LetterCommands.h"
#include "LineEntry.h"
#include "LineStore.h"
#include "OpenReceipt.h"
#include "ReceiptPort.h"
#include "ReceiptSwitch.h"
#include "SaleCompletion.h"
#include "SaleMode.h"
#include "SaleProfile.h"
#include "SaleTotals.h"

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
// completion are its parts; the profile says which screen it is.
class SaleScreen : public QObject {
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
    const QString& barcodeText() const { return m_barcode; }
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

    const QString& quantityText() const { return m_quantity; }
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

    Mode mode() const { return m_mode; }
    QString modeText() const;
    void setMode(Mode mode);
    bool canChangeMode() const;
    // Whether the mode box is offered: the rights decide, and the supervisor band.
    void setModeChangeAllowed(bool allowed) { m_modeChangeAllowed = allowed; }
    int priceList() const { return m_priceList; }
    void setPriceList(int list);
    // The list another screen chose, taken without a question while the receipt is empty.
    void followPriceList(int list);

    // Switches of the completion.
    void setCalculatesChange(bool on) { m_calculateChange = on; }
    bool calculatesChange() const { return m_calculateChange; }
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
    std::optional<double> moneyReceived() const { return m_moneyReceived; }
    void banknote(int amount); // the "5 tl" ... "200 tl" buttons: money received, then F8
    void askMoneyReceived();   // " Alınan Parayı Girin"

    // What the other sales screen's receipt holds, to keep the numbers apart.
    void setOtherScreen(OtherScreenReceipt other) { m_other = other; }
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
    bool hasOpenLines() const { return hasLines(); }
    void clearItem() { clearItemDisplay(); }

    // The product picker's line: the item at its list price, as many as the
    // quantity box holds (empty: one).
    void addPickedItem(const StockItem& item);
    // A panel finishing the receipt on an account.
    void completeOnAccount(const SaleCompletion::AccountFinish& finish)
    {
        m_completion.completeOnAccount(finish);
    }

    int receiptNo() const { return m_receiptNo; }
    const SaleTotals& totals() const { return m_totals; }
    // The open receipt: its lines where the till keeps them, their totals, the counter.
    OpenReceipt& openReceipt() { return m_receipt; }
    // The open lines read afresh; nullopt when the database refused (the error is shown).
    std::optional<QList<OpenLine>> readLines();
    std::optional<int> currentLine() const
    {
        return m_current ? std::optional<int>(m_current->id) : std::nullopt;
    }
    std::optional<double> repeatCounter() const { return m_repeat; }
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
    // The parts change the screen's state through the members below.
    friend class LineEntry;
    friend class LetterCommands;
    friend class SaleCompletion;

    void runLetter(QChar letter);
    void panelKey(Panel panel);
    bool hasLines() const { return m_totals.lines > 0; }
    double stockSign() const { return m_mode == Mode::Sale ? -1.0 : 1.0; }
    void refreshTotals(); // the totals query, then the commit point
    void afterLinesChanged(std::optional<CurrentLine> current);
    void standOnLastLine();
    void showBarcode(const QString& text); // the box shows what is being looked up
    void clearBarcode();
    void clearQuantity();
    void clearItemDisplay();
    void showItem(const StockItem& item, std::optional<double> stock = std::nullopt);
    void setCurrent(std::optional<CurrentLine> current);
    bool guarded(const std::function<void()>& f, const QString& errorText = {});
    // A failure undid work the screen already shows: it shows what the database holds again.
    quint64 undoneUnits();
    void reread();
    bool m_rereading = false;
    // Looks a code up; false when the database refused (shown, and the barcode box emptied).
    bool lookUp(const QString& code, std::optional<StockItem>& item);
    void message(const QString& text, const QString& caption = {});
    void refuseNumber(TypedNumber kind); // its rule, and the barcode box cleared
    void refuseAway();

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
    QString m_barcode;
    QString m_quantity;
    std::optional<double> m_repeat;
    Mode m_mode = Mode::Sale;
    bool m_modeChangeAllowed = m_user.can(Right::Alis);
    int m_priceList = 1;
    int m_receiptNo = 1;
    bool m_calculateChange = false;
    ReceiptSwitch m_receiptSwitch;
    std::optional<double> m_moneyReceived;
    OtherScreenReceipt m_other;
    SaleTotals m_totals;
    std::optional<CurrentLine> m_current;
    ItemDisplay m_item;

    LineEntry m_entry{*this};
    LetterCommands m_letters{*this, m_entry};
    SaleCompletion m_completion{*this};
};
