#pragma once

#include "SaleMode.h"

#include <QList>
#include <QString>
#include <optional>

// The completions a key of a sales screen can start.
enum class CompletionKind { Cash, Card, Mixed, OwnUse, Return, GoodsIn };

// The account panels of the sales screen.
enum class SalePanel { AccountSale, AccountReturn, SupplierPurchase };

// What one function key does on a screen.
struct SaleKey {
    enum class Does { OtherScreen, Complete, Panel, Refuse };
    int key = 0; // Qt::Key_F1 ... Qt::Key_F11
    Does does = Does::Refuse;
    CompletionKind kind = CompletionKind::Cash; // Complete
    SalePanel panel = SalePanel::AccountSale;   // Panel
    std::optional<SaleMode> mode;               // the mode it needs
    QString refusal;                            // in another mode; Refuse: always
};

// The rows a completion writes and the question it asks first.
struct SaleRecord {
    CompletionKind kind = CompletionKind::Cash;
    QString questionText, questionCaption; // empty: no question
    QString saleKind;                      // SATIS.SAT_SEKLI
    QString to;                            // SATIS.KIME
    double vatSign = 1;                    // SATIS.SATIS_TKDV = sign * the receipt's VAT
    bool namesCashier = true;              // SATIS.KASIYER
    QString cashSubKind;                   // KASA.ISLEMSEK; empty: the movement's own
};

// How a line came, for what its journal row carries besides the line.
enum class LineRoute {
    Piece,        // piece lines, merges, the sales screen's prefix 25
    Scale,        // scale labels, and the counted labels of the label program
    Label,        // scale labels weighed as at the till (the quick-sale "27" and "25")
    WeighedFirst, // weighed at the till, first line of the receipt
    WeighedLater, // weighed at the till, later lines
};

// KAYSE of a journal row: nothing, the transaction mode or the change setting.
enum class JournalNote { None, Mode, ChangeSetting };

struct JournalMarks {
    bool group = false; // STK_GRUBU
    bool user = false;  // GRUBU: the signed-in user's name
    JournalNote note = JournalNote::None;
};

// What tells one sales screen from the other: the table of its open receipt,
// its keys, its completions, its line-entry rules and its wording. The engine
// reads these instead of knowing which screen it serves.
struct SaleProfile {
    QString linesTable;     // the provisional lines
    QString linesGenerator; // their key generator
    bool hasDevices = true; // cash register and scale links
    bool flashesRed = true; // a code that matches no item turns the window red
    bool printsReceipts = true;
    // A picture key's barcode follows what the box holds instead of replacing it.
    bool pictureKeyAppends = false;

    QList<SaleKey> keys;
    QList<SaleRecord> records;
    // The next receipt number always passes the other screen's, whether its receipt is open or not.
    bool receiptAlwaysAboveOther = false;

    // Line entry.
    bool labelLengthChecked = true; // a scale label shorter than 8 characters is refused
    bool label27AsWeighed = false;  // "27": a weighed line priced as at the till, no carcass
    bool label25Weighed = false;    // "25": the label's number is the grams of a weighed item
    bool emptyWeightWritesZero = false;
    QString repeatWithQuantityRefusal; // empty: the repeat scan adds the quantity box
    bool commandsAtFirstPrice = false; // "G" and "F" price at STK_SATIS whatever the list
    bool undefinedAtZero = false;      // "T" takes a price that reads as 0
    bool cancelNamesCashier = true;    // the SATIS row of "Y"
    JournalMarks piece, scale, label, weighedFirst, weighedLater;

    QString deleteLineText, deleteLineCaption;       // "S"
    QString deleteReceiptText, deleteReceiptCaption; // "Y"
    QString notFoundText, notFoundEmptyText;         // receipt with lines / empty receipt
    // A scan or key that reaches this screen while the other one takes them.
    QString awayText;

    const SaleKey* key(int qtKey) const;
    const SaleRecord& record(CompletionKind kind) const;
    const JournalMarks& marks(LineRoute route) const;

    static SaleProfile salesScreen();
    static SaleProfile quickSale();
};
