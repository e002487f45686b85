#pragma once

#include "LineStore.h"
#include "ReceiptPort.h"
#include "ReceiptSwitch.h"
#include "SaleProfile.h"
#include "SaleTotals.h"

#include "common/database/Database.h"
#include "common/ui/Numbers.h"
#include "store/cash/CashBook.h"
#include "store/users/SignedInUser.h"

#include <QObject>
#include <functional>
#include <optional>

class Clock;
class Devices;
class Dialogs;
class Sounds;

// The open receipt of the other sales screen, which keeps the receipt numbers
// of the two screens apart.
struct OtherScreenReceipt {
    bool hasLines = false;
    int receiptNo = 0;
};

// The sales screen without its widgets: the barcode box, the quantity box, the
// mode and price list, the receipt number, the open lines, and the completion
// keys. The window shows what the signals say and turns events into calls.
class SaleScreen : public QObject {
    Q_OBJECT
public:
    enum class Mode { Sale, GoodsIn }; // "satis", "giris"
    enum class Panel { AccountSale, AccountReturn, SupplierPurchase };

    struct Services {
        Database& db;
        Dialogs& dialogs;
        Devices& devices;
        Sounds& sounds;
        ReceiptPort& receipts;
        const Clock& clock;
    };

    SaleScreen(Services services, SignedInUser user, SaleProfile profile = SaleProfile::salesScreen(),
               QObject* parent = nullptr);

    // Showing the screen: the receipt number from FIS, the lines an earlier
    // run left open, the totals.
    void show();
    // The screen became the active window again.
    void activated();

    // The active marker: "ak" takes keys and barcodes, anything else ignores them.
    const QString& activeMarker() const { return m_active; }
    void setActiveMarker(const QString& marker) { m_active = marker; }
    bool isActive() const { return m_active == QStringLiteral("ak"); }

    // The barcode box as typed; letter commands and "*" act at once.
    void setBarcodeText(const QString& text);
    const QString& barcodeText() const { return m_barcode; }
    void enter();
    void functionKey(int qtKey); // Qt::Key_F1 ... Qt::Key_F11

    const QString& quantityText() const { return m_quantity; }
    void setQuantity(int n); // the quantity keys
    void addOneToQuantity(); // "+Adedi"
    void askQuantity();      // " Adet Girin"

    // Line buttons and the grid.
    void selectLine(int lineId);
    void deleteSelectedLine();
    void editSelectedLine(const QString& quantity, const QString& price);
    void increaseSelectedLine();

    Mode mode() const { return m_mode; }
    QString modeText() const;
    void setMode(Mode mode);
    bool canChangeMode() const;
    int priceList() const { return m_priceList; }
    void setPriceList(int list);

    // Switches of the completion.
    bool calculatesChange() const { return m_calculateChange; }
    void setCalculatesChange(bool on) { m_calculateChange = on; }
    // Whether completed receipts print; the screen's controls toggle the switch.
    ReceiptSwitch& receiptSwitch() { return m_receiptSwitch; }
    bool printsReceipts() const { return m_receiptSwitch.isOn(); }
    void setPrintsReceipts(bool on)
    {
        if (on != printsReceipts())
            m_receiptSwitch.toggle();
    }
    const QString& moneyReceived() const { return m_moneyReceived; }
    void setMoneyReceived(const QString& amount) { m_moneyReceived = amount; }
    void banknote(int amount); // the "5 tl" ... "200 tl" buttons: money received, then F8
    void askMoneyReceived();   // " Alınan Parayı Girin"

    void setOtherScreen(OtherScreenReceipt other) { m_other = other; }
    // "KAPAT  ": true when the screen closed and the program is to end.
    bool close();

    int receiptNo() const { return m_receiptNo; }
    const SaleTotals& totals() const { return m_totals; }
    QList<Row> lineRows() { return m_lines.rows(); }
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
    void linesChanged();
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

private:
    struct Current {
        int id = 0;
        QString barcode;
        double quantity = 0;
    };
    enum class Vat { OnTop, Extracted };
    enum class Route { Piece, Prefix25, Scale, Weighed, Command, Undefined };
    enum class Completion { Cash, Card, Mixed, OwnUse, Return, GoodsIn };

    // Line entry.
    void scaleCode(const QString& code);
    void prefix25(const QString& code);
    void ordinaryCode(const QString& code);
    void pieceLine(const StockItem& item, const QString& code, double quantity);
    void weighedLine(const StockItem& item, const QString& code, double grams, Vat vat, Route route);
    std::optional<double> askWeight();
    std::optional<double> scaleWeight();
    void mergeLine(const StockItem& item, const QString& code);
    bool writeLine(const StockItem* item, const SaleLine& line, const JournalLine& journal, double stockDelta,
                   const std::optional<Current>& replacing = std::nullopt,
                   const QList<StockChange>& also = {});
    void notFoundCode();
    SaleLine lineFor(const StockItem& item, const QString& code, double price, double quantity, bool weighed,
                     Vat vat, bool profit) const;
    JournalLine journalFor(const SaleLine& line) const;
    double piecePrice(const StockItem& item) const;
    double labelPrice(const StockItem& item) const; // scale labels and the "G" and "F" commands
    double stockSign() const { return m_mode == Mode::Sale ? -1.0 : 1.0; }
    QString direction() const;

    // Letter commands.
    void letterCommand(QChar letter);
    void deleteCurrentLine(const QString& text, const QString& caption, bool announce);
    void deleteReceipt();
    void giveStockBack(const OpenLine& line); // what entering the line took from stock, or gave
    void undefinedItem();
    struct WeighedRequest {
        StockItem item;
        QString code;
        double number = 0; // grams or amount
    };
    // The G and F commands: the code and the second answer asked, the item found and weighed.
    std::optional<WeighedRequest> askWeighedItem(const QString& caption, const QString& prompt,
                                                 TypedNumber kind);
    void weighedByGrams();
    void weighedByPrice();

    // Completion.
    void complete(Completion kind);
    ReceiptPort::PrintJob writeCompletion(Completion kind, const SaleTotals& amounts, double cashPart,
                                          double cardPart);
    int writeSatis(Completion kind, const SaleTotals& amounts);
    void bookReturnedLines();
    void showChange(double received, double total);
    int nextReceiptNo(bool strictlyAboveOther) const;
    void storeReceiptNo(int receiptNo);
    void tail(int nextReceipt);
    void panelKey(Panel panel);

    bool hasLines() const { return m_totals.lines > 0; }
    void refreshTotals(); // the totals query, then the commit point
    void afterLinesChanged(std::optional<Current> current);
    void standOnLastLine();
    void clearBarcode();
    void clearQuantity();
    void clearItemDisplay();
    void showItem(const StockItem& item, std::optional<double> stock = std::nullopt);
    void setCurrent(std::optional<Current> current);
    bool guarded(const std::function<void()>& f, const QString& errorText = {});
    void message(const QString& text, const QString& caption = {});
    void refuseNumber(TypedNumber kind); // its rule, and the barcode box cleared

    Database& m_db;
    Dialogs& m_dialogs;
    Devices& m_devices;
    Sounds& m_sounds;
    ReceiptPort& m_receipts;
    const Clock& m_clock;
    SignedInUser m_user;
    LineStore m_lines;
    CashBook m_cash;

    QString m_active = QStringLiteral("ak");
    QString m_barcode;
    QString m_quantity;
    std::optional<double> m_repeat;
    Mode m_mode = Mode::Sale;
    int m_priceList = 1;
    int m_receiptNo = 1;
    bool m_calculateChange = false;
    ReceiptSwitch m_receiptSwitch;
    QString m_moneyReceived = QStringLiteral("0");
    OtherScreenReceipt m_other;
    SaleTotals m_totals;
    std::optional<Current> m_current;
    ItemDisplay m_item;
};
