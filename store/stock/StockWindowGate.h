#pragma once

class Dialogs;

// The stock window changes items that open receipts refer to: it opens only
// when neither sales screen holds an open receipt. On a refusal the message
// is shown and the caller clears and focuses its barcode box.
namespace StockWindowGate {

bool mayOpen(Dialogs& dialogs, bool salesScreenHasLines, bool quickSaleHasLines);

} // namespace StockWindowGate
