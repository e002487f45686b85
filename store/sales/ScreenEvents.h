#pragma once

#include "ScreenState.h"

#include "common/ui/Numbers.h"

#include <QString>
#include <functional>
#include <optional>

struct StockItem;

// What a part of the sales screen tells the screen, which shows it: a
// message, a refused number, the boxes and the item display, and that the
// lines changed.
class ScreenEvents {
public:
    virtual void message(const QString& text, const QString& caption = {}) = 0;
    // The number's rule, and the barcode box cleared.
    virtual void refuseNumber(TypedNumber kind) = 0;
    // The barcode box shows what is being looked up.
    virtual void showBarcode(const QString& text) = 0;
    // The barcode box emptied and given the focus.
    virtual void clearBarcode() = 0;
    virtual void clearQuantity() = 0;
    virtual void focusBarcodeBox() = 0;
    virtual void showItem(const StockItem& item, std::optional<double> stock) = 0;
    virtual void clearItemDisplay() = 0;
    // The lines were written: the totals read again, the grid on `current`.
    virtual void afterLinesChanged(std::optional<CurrentLine> current) = 0;
    // The totals query, then the commit point.
    virtual void refreshTotals() = 0;
    virtual void standOnLastLine() = 0;
    virtual void receiptNoShown() = 0;
    virtual void flashNotFound() = 0;
    virtual void openProductPicker() = 0;
    // Runs f; a database refusal is shown (as `errorText` where given), and
    // what an undone unit took back is shown again as the database holds it.
    virtual bool guarded(const std::function<void()>& f, const QString& errorText = {}) = 0;
    // Looks a code up; false when the database refused (shown, and the barcode box emptied).
    virtual bool lookUp(const QString& code, std::optional<StockItem>& item) = 0;

protected:
    ~ScreenEvents() = default;
};
