#pragma once

#include "LinePricing.h"
#include "LineStore.h"
#include "SaleContext.h"
#include "SaleMode.h"
#include "ScreenEvents.h"
#include "ScreenState.h"
#include "store/stock/StockItem.h"

#include <QList>
#include <optional>

// Enter in the barcode box: the code router (scale labels, prefix 25,
// ordinary codes), the repeat merge, weighed items, and the writing of a line
// with its journal row and stock changes.
class LineEntry {
public:
    // How a weighed line came: a scale label, weighed at the till, or the G and F commands.
    enum class Route { Scale, Weighed, Command };

    LineEntry(const SaleContext& context, ScreenState& state, ScreenEvents& screen)
        : m_ctx(context), m_state(state), m_screen(screen)
    {
    }

    void enter(); // the code in the barcode box

    void weighedLine(const StockItem& item, const QString& code, double grams, Route route);
    // The line, its journal row and its stock changes land together; true when they did.
    bool writeLine(const StockItem* item, const SaleLine& line, const JournalLine& journal, double stockDelta,
                   const std::optional<CurrentLine>& replacing = std::nullopt,
                   const QList<StockChange>& also = {});
    // A new quantity and price for an open line, as typed (the edit panel, the
    // grid's columns): the amount, VAT and profit follow, the stock moves by
    // the difference, with the carcass for a scale label, in one unit with the
    // line and its journal row. False where refused (told) or the line is gone.
    bool changeLine(int lineId, const QString& quantity, const QString& price);
    // Moves an item's stock, and its carcass item's where the line is a scale label.
    void moveStock(const StockItem& item, bool scaleLabel, double delta);

    SaleLine lineFor(const StockItem& item, const QString& code, double price, double quantity, bool weighed,
                     bool profit) const;
    JournalLine journalFor(const SaleLine& line) const;
    static ItemPrices pricesOf(const StockItem& item);
    // The price list a weighed line of this route is priced at.
    int priceListOf(Route route) const;

private:
    void scaleCode(const QString& label);
    // A counted label of an item not sold by weight: that many pieces.
    void countedLine(const StockItem& item, const QString& code, double pieces);
    std::optional<StockItem> labelItem(const QString& label);
    void prefix25(const QString& label);
    // A scale-style label read as a weighed line priced as at the till.
    void labelAsWeighed(const QString& label, bool prefix25);
    void mark(JournalLine& journal, const StockItem& item, LineRoute route) const;
    void ordinaryCode(const QString& code);
    // A piece line at the screen's price list, with its journal row.
    bool writePieceLine(const StockItem& item, const QString& code, double quantity, double stockDelta,
                        const std::optional<CurrentLine>& replacing);
    void pieceLine(const StockItem& item, const QString& code, double quantity);
    void mergeLine(const StockItem& item, const QString& code);
    std::optional<double> askWeight();
    std::optional<double> scaleWeight();
    void notFoundCode();
    QString direction() const;

    const SaleContext& m_ctx;
    ScreenState& m_state;
    ScreenEvents& m_screen;
};
