#pragma once

#include "LineStore.h"
#include "SaleContext.h"
#include "ScreenEvents.h"
#include "ScreenState.h"

#include "common/ui/Numbers.h"
#include "store/stock/StockItem.h"

#include <QChar>
#include <QString>
#include <optional>

class LineEntry;

// The one-letter commands of the barcode box: S deletes the current line, Y
// cancels the receipt, T sells an undefined item, G and F a weighed item by
// grams or by price, L opens the product picker. The line buttons' delete
// shares S.
class LetterCommands {
public:
    LetterCommands(const SaleContext& context, ScreenState& state, ScreenEvents& screen, LineEntry& entry)
        : m_ctx(context), m_state(state), m_screen(screen), m_entry(entry)
    {
    }

    static bool isCommand(QChar first);
    void run(QChar letter);
    void deleteCurrentLine(const QString& text, const QString& caption, bool announce);

private:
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

    const SaleContext& m_ctx;
    ScreenState& m_state;
    ScreenEvents& m_screen;
    LineEntry& m_entry;
};
