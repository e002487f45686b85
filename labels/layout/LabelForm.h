#pragma once

#include "ChangedPrices.h"
#include "LabelLayout.h"
#include "LabelSettingsFile.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class Database;
class Dialogs;
class RecordList;
class ReportOutput;

// The label window's state and rules: the stock list, the label fields, the
// check boxes, counts and mode, the scale-style barcodes of the weighed and
// counted modes, and the preview and print of a run of labels.
class LabelForm : public QObject {
    Q_OBJECT
public:
    // The last four are worked out from the item for the price-label rules, never typed;
    // the settings file says whether they print.
    enum class Field { Barcode, StockCode, Name, Price, Message, GrossPrice, UnitPrice, PriceDate, Origin };
    static constexpr int fieldCount = int(Field::Origin) + 1;
    enum class Box { Prefix, Weight, Amount, Quantity };
    enum class Focus { Preview, SearchByName, SearchByBarcode, BarcodeField, Transfer };
    Q_ENUM(Focus)

    // The mode box's items; "Adetli" (counted items) is typed into it.
    static QString databaseMode() { return QStringLiteral("Veritabanı"); }
    static QString weighedMode() { return QStringLiteral("Tartılı İşlem"); }
    static QString countMode() { return QStringLiteral("Sayım"); }
    static QString countedMode() { return QStringLiteral("Adetli"); }
    static QStringList modes() { return {databaseMode(), weighedMode(), countMode()}; }

    struct Services {
        Database& db;
        Dialogs& dialogs;
        ReportOutput& output;
        LabelSettingsFile settings;
    };
    explicit LabelForm(Services services, QObject* parent = nullptr);
    ~LabelForm() override;

    // Opens the stock list (throws DatabaseError).
    void open();
    RecordList& stock() const { return *m_stock; }

    QString field(Field f) const { return m_fields[int(f)]; }
    void setField(Field f, const QString& text); // typed by the user; not the worked-out four
    QString box(Box b) const { return m_boxes[int(b)]; }
    void setBox(Box b, const QString& text);
    // Which texts print: stock code, name, price and message (the barcode always prints).
    bool printed(Field f) const { return m_printed[int(f)]; }
    void setPrinted(Field f, bool on);
    int columns() const { return m_columns; }
    void setColumns(int n); // 1 to 10
    int rows() const { return m_rows; }
    void setRows(int n); // 1 to 1000
    const QString& mode() const { return m_mode; }
    // One of the three items replaces the stock list's query and reopens it.
    void setMode(const QString& text);
    const QString& priceSuffix() const { return m_suffix; }
    const LabelSettingsFile& settingsFile() const { return m_settings; }

    void shown();    // each time the window is shown
    void transfer(); // "Aktar"
    void searchByBarcode();
    void searchByName();
    void manualEntry(); // "Elle Deger Gir"
    void preview();
    bool print();
    // What preview and print lay out; nullopt where the user has been told why not.
    std::optional<ReportDocument> prepare();
    LabelContent content() const;

    // One item's label, as the store program's stock window asks for it: in the
    // mode of its sale type, filled from it and printed. False: not printed, told why.
    bool printItem(const QString& barcode);
    static QString modeOf(const QString& saleType);

    // "Fiyatı değişenler": the items of the current mode whose price changed
    // since their label was printed, read again by readChanged().
    const QList<ChangedItem>& changedItems() const { return m_changed; }
    void readChanged();
    // Their labels as one batch in the current mode, `columns` to a row; the
    // items printed leave the list.
    void printChanged();

signals:
    void changed(); // a field, box, check box, count or the mode
    void focusRequested(LabelForm::Focus focus);
    void stockListReplaced(RecordList* list);
    void changedItemsRead();

private:
    void setFieldQuietly(Field f, const QString& text);
    void clearItemFields();
    void fillFromItem(const LabelTexts& texts);
    void endTransfer();
    void weighed();
    void counted();
    // "Adet Giriniz": a counted label's count by the typed-number rule, with the text as typed;
    // nullopt when cancelled or refused (the rule is said).
    std::optional<std::pair<int, QString>> askCount();
    bool codeHasFiveCharacters(const QString& code, const QString& longText, const QString& shortText);
    std::optional<ReportDocument> laidOut(const LabelContent& content);
    void replaceList(const QString& sql);

    Database& m_db;
    Dialogs& m_dialogs;
    ReportOutput& m_output;
    LabelSettingsFile m_settings;
    std::unique_ptr<RecordList> m_stock;
    QString m_fields[fieldCount];
    QString m_boxes[4];
    bool m_printed[fieldCount] = {true, false, true, true, false};
    int m_columns = 1;
    int m_rows = 1;
    QString m_mode = databaseMode();
    QString m_suffix = QStringLiteral("  TL");
    ChangedPrices m_changedPrices;
    QList<ChangedItem> m_changed;
    int m_labelItem = 0; // the item the label fields were filled from; 0: typed by hand
    QVariant m_labelPrice;
};
