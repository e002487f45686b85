/*
 * Turns the code in the barcode box into a line of the open receipt. enter chooses a path by the
 * first two characters; label paths cut the item code out of the label and fall back to
 * ordinaryCode when it matches nothing. The selling paths price the item, build the line with
 * lineFor and its journal row with journalFor, and end in writeLine, which stores them with the
 * stock changes before it updates the screen. m_state.repeat carries the running quantity of a
 * piece item scanned again and again. changeLine and moveStock work on lines already stored.
 */
#include "LineEntry.h"

#include "OpenReceipt.h"
#include "ReceiptSwitch.h"
#include "SaleProfile.h"

#include "store/cash/CashBook.h"
#include "store/stock/StockStore.h"
#include "store/users/SignedInUser.h"

#include "common/database/ConflictRetry.h"
#include "common/platform/Clock.h"
#include "common/platform/Sounds.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Numbers.h"
#include "store/devices/Devices.h"
#include "store/devices/WeightParser.h"

namespace {

const QString tooShortText = QStringLiteral(" 25, 26, 27, 28, 29 ile başlayan sayılar barkodlu teraziler "
                                            "tarafından kullanılmaktadır BU RAKAMLARI VE BU "
                                            "RAKAMLARLA  BAŞLAYAN BARKOD NUMARASI VEREMEZSİNİZ !!!!");
const QString weighedOnlyText = QStringLiteral("bu fonksiyonu yanlızca tartılan ürünlerde kullanabilirsiniz");

} // namespace

void LineEntry::enter()
{
    if (m_ctx.profile.hasDevices && m_ctx.devices.cashRegisterOpen()) {
        if (m_state.barcode.isEmpty()) {
            m_screen.focusBarcodeBox();
            return;
        }
        // Five-character codes are held back here: for a weighed item ordinaryCode sends them
        // later, once the grams are known and can go along.
        if (m_state.barcode.size() != 5)
            m_ctx.devices.sendToCashRegister(m_state.barcode);
    }
    m_ctx.sounds.beep();
    if (m_state.barcode.isEmpty())
        return;
    const QString code = m_state.barcode;
    const QString prefix = code.left(2);
    // The two profile cases must stay ahead of the general prefix tests, which would otherwise
    // catch the same labels first.
    if (prefix == QStringLiteral("27") && m_ctx.profile.label27AsWeighed)
        labelAsWeighed(code, false);
    else if (prefix == QStringLiteral("25") && m_ctx.profile.label25Weighed)
        labelAsWeighed(code, true);
    else if (prefix == QStringLiteral("27") || prefix == QStringLiteral("28") ||
             prefix == QStringLiteral("29"))
        scaleCode(code);
    else if (prefix == QStringLiteral("25"))
        prefix25(code);
    else
        ordinaryCode(code);
}

void LineEntry::scaleCode(const QString& label)
{
    const auto item = labelItem(label);
    if (!item)
        return;
    // A label is two characters of prefix, five of item code, then five of number. "2700123015004"
    // gives item "00123" and number 1500; the last character is not read. A number that cannot be
    // read counts as 0.
    const double number = parseInteger(label.mid(7, 5)).value_or(0);
    // This test comes before the "ADET" refusal, which would otherwise turn away counted labels of
    // items sold by the piece.
    const QString code = label.mid(2, 5);
    // The label program's counted label: "29", the item, the number of pieces.
    if (label.startsWith(QStringLiteral("29")) && !item->weighed()) {
        countedLine(*item, code, number);
        return;
    }
    if (item->saleType == QStringLiteral("ADET")) {
        m_screen.message(weighedOnlyText);
        m_screen.clearBarcode();
        return;
    }
    weighedLine(*item, code, number, Route::Scale);
}

void LineEntry::countedLine(const StockItem& item, const QString& code, double pieces)
{
    const double price = linepricing::price(pricesOf(item), m_state.mode, m_state.priceList);
    const SaleLine line = lineFor(item, code, price, pieces, false, true);
    JournalLine journal = journalFor(line);
    mark(journal, item, LineRoute::Scale);
    // A new line starts its own count, so the repeat total of an earlier line is dropped, but only
    // once the new line is stored.
    if (writeLine(&item, line, journal, m_state.stockSign() * pieces))
        m_state.repeat.reset();
}

// The item of the code in characters 3 to 7 of a scale-style label; nullopt
// when the label is refused, the database refused, or the code went on as an
// ordinary one (it matched no item).
std::optional<StockItem> LineEntry::labelItem(const QString& label)
{
    // Eight characters are the shortest label that holds the prefix, the item code and at least
    // one character of the number.
    if (m_ctx.profile.labelLengthChecked && label.size() < 8) {
        m_screen.message(tooShortText);
        m_screen.clearBarcode();
        return std::nullopt;
    }
    const QString code = label.mid(2, 5);
    m_screen.showBarcode(code);
    std::optional<StockItem> item;
    if (!m_screen.lookUp(code, item))
        return std::nullopt;
    // After this the code has been dealt with in full, so callers must stop at nullopt and neither
    // report nor write anything more.
    if (!item)
        ordinaryCode(code);
    return item;
}

// Sells pieces, with the quantity taken from the quantity box and not from the label; the
// characters after the item code are ignored. An empty box, an unreadable one and a 0 all mean one
// piece.
void LineEntry::prefix25(const QString& label)
{
    const int fromBox = parseInteger(m_state.quantity).value_or(0);
    const double quantity = fromBox == 0 ? 1 : fromBox;
    const auto item = labelItem(label);
    if (!item)
        return;
    const QString code = label.mid(2, 5);
    if (item->weighed()) {
        m_screen.message(QStringLiteral("bu fonksiyonu yanlızca ADETLİ ürünlerde kullanabilirsiniz"));
        m_screen.clearBarcode();
        return;
    }
    pieceLine(*item, code, quantity);
}

// Differs from the Scale route of weighedLine: carriedVat stays filled and no carcass stock moves,
// so a later delete or change leaves the carcass alone too. Prefix 25 is priced at list 1 whatever
// list the screen is on.
void LineEntry::labelAsWeighed(const QString& label, bool prefix25)
{
    const auto item = labelItem(label);
    if (!item)
        return;
    if (item->saleType == QStringLiteral("ADET")) {
        m_screen.message(weighedOnlyText);
        m_screen.clearBarcode();
        return;
    }
    const double grams = parseInteger(label.mid(7, 5)).value_or(0);
    const ItemPrices prices = pricesOf(*item);
    const double price = linepricing::price(prices, m_state.mode, prefix25 ? 1 : m_state.priceList);
    const SaleLine line = lineFor(*item, label.mid(2, 5), price, grams, true, true);
    JournalLine journal = journalFor(line);
    mark(journal, *item, LineRoute::Label);
    if (m_state.mode == SaleMode::GoodsIn)
        journal.direction.clear();
    writeLine(&*item, line, journal, m_state.stockSign() * grams);
}

// The profile decides for each route which extra fields the journal row gets. Mode text and change
// setting share one field, so a row carries at most one of them. Call it after journalFor, which
// does not fill these fields.
void LineEntry::mark(JournalLine& journal, const StockItem& item, LineRoute route) const
{
    const JournalMarks& marks = m_ctx.profile.marks(route);
    if (marks.group)
        journal.group = item.group;
    if (marks.user)
        journal.user = m_ctx.user.userName;
    if (marks.note == JournalNote::Mode)
        journal.mode = m_state.modeText();
    else if (marks.note == JournalNote::ChangeSetting)
        journal.mode = m_state.changeSettingText();
}

void LineEntry::ordinaryCode(const QString& code)
{
    // A repeat is the code of the current line scanned again. Any other code ends the running
    // count.
    const bool repeat = m_state.hasLines() && m_state.current && code == m_state.current->barcode;
    if (m_state.hasLines() && !repeat)
        m_state.repeat.reset();
    if (repeat && !m_ctx.profile.repeatWithQuantityRefusal.isEmpty() && !m_state.quantity.isEmpty()) {
        m_screen.message(m_ctx.profile.repeatWithQuantityRefusal);
        m_screen.clearQuantity();
        m_screen.clearBarcode();
        return;
    }
    std::optional<StockItem> item;
    if (!m_screen.lookUp(code, item))
        return;
    if (!item) {
        notFoundCode();
        return;
    }
    if (!item->weighed()) {
        // Only piece items merge into the current line; a weighed item scanned again is weighed
        // again and gets a line of its own.
        if (repeat) {
            mergeLine(*item, code);
            return;
        }
        const double quantity = m_state.quantity.isEmpty() ? 1 : parseNumber(m_state.quantity).value_or(0);
        pieceLine(*item, code, quantity);
        return;
    }

    const bool fromScale = m_ctx.profile.hasDevices && m_ctx.devices.scaleConnected();
    const auto grams = fromScale ? scaleWeight() : askWeight();
    if (!grams) {
        m_screen.clearBarcode();
        return;
    }
    weighedLine(*item, code, *grams, Route::Weighed);
    // The register gets the weight as a label: item "00123" at 850 g is sent as "27", "00123",
    // "00850" and "0", together 2700123008500. The grams are padded to five digits to keep each
    // part in its place.
    if (m_ctx.profile.hasDevices && m_ctx.devices.cashRegisterOpen() && code.size() == 5)
        m_ctx.devices.sendToCashRegister(QStringLiteral("27") + code +
                                         QStringLiteral("%1").arg(qint64(*grams), 5, 10, QLatin1Char('0')) +
                                         QLatin1Char('0'));
}

void LineEntry::notFoundCode()
{
    if (m_ctx.profile.flashesRed)
        m_screen.flashNotFound();
    m_ctx.sounds.errorSound();
    m_screen.message(m_state.hasLines() ? m_ctx.profile.notFoundText : m_ctx.profile.notFoundEmptyText);
    m_ctx.sounds.beep();
    m_screen.clearQuantity();
    m_screen.clearBarcode();
}

std::optional<double> LineEntry::askWeight()
{
    const QString answer =
        m_ctx.dialogs.input(QStringLiteral("Agirlik girisi "), QStringLiteral("Gram Olarak Agirlik "))
            .value_or(QString());
    // Nothing, 0 or a text that is no number cancels without a word, or
    // weighs nothing where the profile keeps such a line.
    if (numberOrZero(answer) == 0)
        return m_ctx.profile.emptyWeightWritesZero ? std::optional<double>(0) : std::nullopt;
    const auto grams = readTyped(answer, TypedNumber::Grams);
    // Zero and plain text have already left above, so what fails here is a number that breaks the
    // rule for grams, and the cashier is told why.
    if (!grams)
        m_screen.message(typedNumberRule(TypedNumber::Grams));
    return grams;
}

// No reading, an unreadable weight and 0 g all return nullopt without a message, and the caller
// then clears the barcode. The profile's setting for empty weights applies only to typed ones.
std::optional<double> LineEntry::scaleWeight()
{
    const auto reading = m_ctx.devices.scaleReading();
    if (!reading)
        return std::nullopt;
    const qint64 grams = gramsFromWeight(*reading).value_or(0);
    if (grams == 0)
        return std::nullopt;
    // What the scale reads may be sold only as a typed weight may be.
    if (!withinTypedRange(double(grams), TypedNumber::Grams)) {
        m_screen.message(QStringLiteral("Teraziden okunan ağırlık (%1 g) satılamaz. ").arg(grams) +
                         typedNumberRule(TypedNumber::Grams));
        return std::nullopt;
    }
    return double(grams);
}

// ---- writing lines -------------------------------------------------------------------------------------

QString LineEntry::direction() const
{
    return m_state.mode == SaleMode::Sale ? QStringLiteral("cikis") : QStringLiteral("giris");
}

// Only the G and F commands can be tied to the first price list; the other routes follow the list
// chosen on the screen.
int LineEntry::priceListOf(Route route) const
{
    return route == Route::Command && m_ctx.profile.commandsAtFirstPrice ? 1 : m_state.priceList;
}

// The values are matched by position: purchase price, first sale price, second sale price.
ItemPrices LineEntry::pricesOf(const StockItem& item)
{
    return {item.purchasePrice, item.salePrice1, item.salePrice2};
}

// weighed says whether quantity is grams or pieces and must fit the item, since amount and profit
// both depend on it. Profit is filled only for a sale and only when asked for; changeLine later
// recomputes it only where one was stored.
SaleLine LineEntry::lineFor(const StockItem& item, const QString& code, double price, double quantity,
                            bool weighed, bool profit) const
{
    SaleLine l;
    l.date = m_ctx.clock.workingDate();
    l.receiptNo = m_state.receiptNo;
    l.barcode = code;
    l.stockNo = item.number;
    l.name = item.name;
    l.price = price;
    l.quantity = quantity;
    l.amount = linepricing::amount(price, quantity, weighed);
    const VatSplit split = linepricing::vat(l.amount, item.vatRate);
    l.vat = split.vat;
    l.net = split.net;
    // Starts as a copy of the VAT. weighedLine empties it for scale labels, and that emptiness is
    // used as a mark later.
    l.carriedVat = split.vat;
    if (profit && m_state.mode == SaleMode::Sale)
        l.profit = linepricing::profit(l.amount, item.purchasePrice, quantity, weighed);
    return l;
}

// Copies the figures from the finished line so that the two rows agree. Make changes to the line
// before this call, as later ones do not reach the journal row.
JournalLine LineEntry::journalFor(const SaleLine& l) const
{
    JournalLine j;
    j.date = l.date;
    j.receiptNo = l.receiptNo;
    j.barcode = l.barcode;
    j.name = l.name;
    j.price = l.price;
    j.quantity = l.quantity;
    j.amount = l.amount;
    j.vat = l.vat;
    j.net = l.net;
    j.direction = direction();
    return j;
}

void LineEntry::pieceLine(const StockItem& item, const QString& code, double quantity)
{
    if (writePieceLine(item, code, quantity, m_state.stockSign() * quantity, std::nullopt))
        m_state.repeat.reset();
    m_screen.clearQuantity();
}

// quantity is what the line will show and stockDelta what leaves or enters stock. They differ in a
// merge: a line going from 2 to 3 is written with 3 but moves stock by 1.
bool LineEntry::writePieceLine(const StockItem& item, const QString& code, double quantity, double stockDelta,
                               const std::optional<CurrentLine>& replacing)
{
    const double price = linepricing::price(pricesOf(item), m_state.mode, m_state.priceList);
    const SaleLine line = lineFor(item, code, price, quantity, false, true);
    JournalLine journal = journalFor(line);
    mark(journal, item, LineRoute::Piece);
    return writeLine(&item, line, journal, stockDelta, replacing);
}

void LineEntry::weighedLine(const StockItem& item, const QString& code, double grams, Route route)
{
    const double price = linepricing::price(pricesOf(item), m_state.mode, priceListOf(route));
    SaleLine line = lineFor(item, code, price, grams, true, route != Route::Command);
    // The empty value is the stored sign that this line also moved the carcass. giveStockBack and
    // changeLine rely on it; filled in, the carcass would be left out when the line is deleted or
    // changed.
    if (route == Route::Scale)
        line.carriedVat = QVariant();
    JournalLine journal = journalFor(line);
    if (route == Route::Scale)
        mark(journal, item, LineRoute::Scale);
    else if (route == Route::Weighed)
        mark(journal, item, m_state.hasLines() ? LineRoute::WeighedLater : LineRoute::WeighedFirst);

    QList<StockChange> also;
    if (route == Route::Scale) {
        // A scale label of such an item takes the same grams from a second stock item. If that
        // lookup is refused, nothing is written at all; if the carcass item does not exist, the
        // line is written without the second change.
        if (const auto carcassCode = linepricing::carcassBarcode(item.name)) {
            std::optional<StockItem> carcass;
            if (!m_screen.lookUp(*carcassCode, carcass))
                return;
            if (carcass)
                also.append({carcass->id, m_state.stockSign() * grams});
        }
    }
    writeLine(&item, line, journal, m_state.stockSign() * grams, std::nullopt, also);
}

// Needs a current line, which ordinaryCode has checked. With 2 on the line and an empty quantity
// box, the first repeat writes 3 and the next one 4, each moving stock by 1 piece.
void LineEntry::mergeLine(const StockItem& item, const QString& code)
{
    const double added = parseNumber(m_state.quantity).value_or(1);
    m_screen.clearQuantity();
    // Taken as a copy, because a successful write makes the screen stand on a new current line.
    const CurrentLine replacing = *m_state.current;
    const double quantity = m_state.repeat.value_or(replacing.quantity) + added;
    // The count moves on only when the write succeeded, so a refused scan is not included in the
    // next one.
    if (writePieceLine(item, code, quantity, m_state.stockSign() * added, replacing))
        m_state.repeat = quantity;
}

bool LineEntry::writeLine(const StockItem* item, const SaleLine& line, const JournalLine& journal,
                          double stockDelta, const std::optional<CurrentLine>& replacing,
                          const QList<StockChange>& also)
{
    AddedLine added;
    const bool written = m_screen.guarded([&] {
        std::optional<StockChange> change;
        if (item)
            change = StockChange{item->id, stockDelta};
        // An id of 0 means that no line is replaced. Only the first entry of also is passed on, so
        // callers may give one extra stock change at most.
        added = m_ctx.lines.addLine(line, journal, change, replacing ? replacing->id : 0,
                                    also.isEmpty() ? std::nullopt : std::optional<StockChange>(also.first()));
    });
    if (written) {
        if (item)
            m_screen.showItem(*item, added.stock); // what the database holds now, not what the lookup read
        m_screen.afterLinesChanged(CurrentLine{added.id, line.barcode, line.quantity});
    }
    m_screen.clearBarcode();
    return written;
}

// Opens no unit of its own. Its callers run it inside atomically, so that the item, the carcass
// and the line change together.
void LineEntry::moveStock(const StockItem& item, bool scaleLabel, double delta)
{
    m_ctx.stock.move(item.id, delta);
    if (!scaleLabel)
        return;
    if (const auto carcassCode = linepricing::carcassBarcode(item.name))
        if (const auto carcass = m_ctx.stock.findByBarcode(*carcassCode))
            m_ctx.stock.move(carcass->id, delta);
}

bool LineEntry::changeLine(int lineId, const QString& quantityText, const QString& priceText)
{
    std::optional<LineFigures> was;
    std::optional<StockItem> item;
    // The line is read from the database and not from the screen, because the differences below
    // must start from what is stored.
    if (!m_screen.guarded([&] {
            was = m_ctx.lines.figures(lineId);
            if (was)
                item = m_ctx.stock.findByBarcode(was->barcode);
        })) {
        m_screen.clearBarcode();
        return false;
    }
    if (!was)
        return false;
    // Of the lines of a found item only scale labels leave GECICI_TKDV empty.
    const bool scaleLabel = item && was->carriedVat.isNull();
    // Decides whether the new quantity is read as grams or as whole pieces. A line whose item is
    // no longer found is treated as pieces.
    const bool grams = item && (item->weighed() ||
                                linepricing::countsGrams(was->price, was->quantity, was->amount, scaleLabel));
    const TypedNumber quantityKind = grams ? TypedNumber::Grams : TypedNumber::WholePieces;
    const auto quantity = readTyped(quantityText, quantityKind);
    if (!quantity) {
        m_screen.refuseNumber(quantityKind);
        return false;
    }
    const auto price = readTyped(priceText, TypedNumber::Money);
    if (!price) {
        m_screen.refuseNumber(TypedNumber::Money);
        return false;
    }

    LineFigures now = *was;
    now.quantity = *quantity;
    now.price = *price;
    now.amount = linepricing::amount(*price, *quantity, grams);
    if (!was->vat.isNull()) {
        // An item deleted meanwhile leaves the share of VAT the line was entered with.
        const double share = was->amount != 0 ? was->vat.toDouble() / was->amount : 0;
        // With the item gone, a line of 110 with 10 VAT that changes to 55 keeps its share of
        // 10/110: 5 VAT and 50 net.
        const VatSplit split = item ? linepricing::vat(now.amount, item->vatRate)
                                    : VatSplit{share * now.amount, now.amount - share * now.amount};
        now.vat = split.vat;
        now.net = split.net;
        // An empty carriedVat stays empty, or the line would no longer be known as a scale label
        // after its first edit.
        if (!was->carriedVat.isNull())
            now.carriedVat = now.vat;
    }
    if (item && !was->profit.isNull())
        now.profit = linepricing::profit(now.amount, item->purchasePrice, *quantity, grams);
    // Only the difference moves: 500 g changed to 700 g with a sign of -1 gives -200. A change of
    // price alone gives 0 and leaves stock untouched.
    const double delta = m_state.stockSign() * (*quantity - was->quantity);
    return m_screen.guarded([&] {
        // The retry goes around the whole unit, so a repeated attempt runs the line change and the
        // stock move together again. The figures were worked out beforehand and are the same in
        // each attempt.
        retryingConflicts([&] {
            m_ctx.lines.atomically([&] {
                m_ctx.lines.changeLine(lineId, now);
                if (item && delta != 0)
                    moveStock(*item, scaleLabel, delta);
            });
        });
    });
}
