#include "LineEntry.h"

#include "SaleScreen.h"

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
    SaleScreen& s = m_screen;
    if (s.m_profile.hasDevices && s.m_devices.cashRegisterOpen()) {
        if (s.m_barcode.isEmpty()) {
            emit s.focusBarcode();
            return;
        }
        if (s.m_barcode.size() != 5)
            s.m_devices.sendToCashRegister(s.m_barcode);
    }
    s.m_sounds.beep();
    if (s.m_barcode.isEmpty())
        return;
    const QString code = s.m_barcode;
    const QString prefix = code.left(2);
    if (prefix == QStringLiteral("27") && s.m_profile.label27AsWeighed)
        labelAsWeighed(code, false);
    else if (prefix == QStringLiteral("25") && s.m_profile.label25Weighed)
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
    SaleScreen& s = m_screen;
    const auto item = labelItem(label);
    if (!item)
        return;
    const double number = parseInteger(label.mid(7, 5)).value_or(0);
    const QString code = label.mid(2, 5);
    // The label program's counted label: "29", the item, the number of pieces.
    if (label.startsWith(QStringLiteral("29")) && !item->weighed()) {
        countedLine(*item, code, number);
        return;
    }
    if (item->saleType == QStringLiteral("ADET")) {
        s.message(weighedOnlyText);
        s.clearBarcode();
        return;
    }
    weighedLine(*item, code, number, Route::Scale);
}

void LineEntry::countedLine(const StockItem& item, const QString& code, double pieces)
{
    SaleScreen& s = m_screen;
    const double price = linepricing::price(pricesOf(item), s.m_mode, s.m_priceList);
    const SaleLine line = lineFor(item, code, price, pieces, false, true);
    JournalLine journal = journalFor(line);
    mark(journal, item, LineRoute::Scale);
    if (writeLine(&item, line, journal, s.stockSign() * pieces))
        s.m_repeat.reset();
}

// The item of the code in characters 3 to 7 of a scale-style label; nullopt
// when the label is refused, the database refused, or the code went on as an
// ordinary one (it matched no item).
std::optional<StockItem> LineEntry::labelItem(const QString& label)
{
    SaleScreen& s = m_screen;
    if (s.m_profile.labelLengthChecked && label.size() < 8) {
        s.message(tooShortText);
        s.clearBarcode();
        return std::nullopt;
    }
    const QString code = label.mid(2, 5);
    s.showBarcode(code);
    std::optional<StockItem> item;
    if (!s.lookUp(code, item))
        return std::nullopt;
    if (!item)
        ordinaryCode(code);
    return item;
}

void LineEntry::prefix25(const QString& label)
{
    SaleScreen& s = m_screen;
    const int fromBox = parseInteger(s.m_quantity).value_or(0);
    const double quantity = fromBox == 0 ? 1 : fromBox;
    const auto item = labelItem(label);
    if (!item)
        return;
    const QString code = label.mid(2, 5);
    if (item->weighed()) {
        s.message(QStringLiteral("bu fonksiyonu yanlızca ADETLİ ürünlerde kullanabilirsiniz"));
        s.clearBarcode();
        return;
    }
    pieceLine(*item, code, quantity);
}

void LineEntry::labelAsWeighed(const QString& label, bool prefix25)
{
    SaleScreen& s = m_screen;
    const auto item = labelItem(label);
    if (!item)
        return;
    if (item->saleType == QStringLiteral("ADET")) {
        s.message(weighedOnlyText);
        s.clearBarcode();
        return;
    }
    const double grams = parseInteger(label.mid(7, 5)).value_or(0);
    const ItemPrices prices = pricesOf(*item);
    const double price = linepricing::price(prices, s.m_mode, prefix25 ? 1 : s.m_priceList);
    const SaleLine line = lineFor(*item, label.mid(2, 5), price, grams, true, true);
    JournalLine journal = journalFor(line);
    mark(journal, *item, LineRoute::Label);
    if (s.m_mode == SaleMode::GoodsIn)
        journal.direction.clear();
    writeLine(&*item, line, journal, s.stockSign() * grams);
}

void LineEntry::mark(JournalLine& journal, const StockItem& item, LineRoute route) const
{
    const SaleScreen& s = m_screen;
    const JournalMarks& marks = s.m_profile.marks(route);
    if (marks.group)
        journal.group = item.group;
    if (marks.user)
        journal.user = s.m_user.userName;
    if (marks.note == JournalNote::Mode)
        journal.mode = s.modeText();
    else if (marks.note == JournalNote::ChangeSetting)
        journal.mode = s.changeSettingText();
}

void LineEntry::ordinaryCode(const QString& code)
{
    SaleScreen& s = m_screen;
    const bool repeat = s.hasLines() && s.m_current && code == s.m_current->barcode;
    if (s.hasLines() && !repeat)
        s.m_repeat.reset();
    if (repeat && !s.m_profile.repeatWithQuantityRefusal.isEmpty() && !s.m_quantity.isEmpty()) {
        s.message(s.m_profile.repeatWithQuantityRefusal);
        s.clearQuantity();
        s.clearBarcode();
        return;
    }
    std::optional<StockItem> item;
    if (!s.lookUp(code, item))
        return;
    if (!item) {
        notFoundCode();
        return;
    }
    if (!item->weighed()) {
        if (repeat) {
            mergeLine(*item, code);
            return;
        }
        const double quantity = s.m_quantity.isEmpty() ? 1 : parseNumber(s.m_quantity).value_or(0);
        pieceLine(*item, code, quantity);
        return;
    }

    const bool fromScale = s.m_profile.hasDevices && s.m_devices.scaleConnected();
    const auto grams = fromScale ? scaleWeight() : askWeight();
    if (!grams) {
        s.clearBarcode();
        return;
    }
    weighedLine(*item, code, *grams, Route::Weighed);
    if (s.m_profile.hasDevices && s.m_devices.cashRegisterOpen() && code.size() == 5)
        s.m_devices.sendToCashRegister(QStringLiteral("27") + code +
                                       QStringLiteral("%1").arg(qint64(*grams), 5, 10, QLatin1Char('0')) +
                                       QLatin1Char('0'));
}

void LineEntry::notFoundCode()
{
    SaleScreen& s = m_screen;
    if (s.m_profile.flashesRed)
        emit s.notFound();
    s.m_sounds.errorSound();
    s.message(s.hasLines() ? s.m_profile.notFoundText : s.m_profile.notFoundEmptyText);
    s.m_sounds.beep();
    s.clearQuantity();
    s.clearBarcode();
}

std::optional<double> LineEntry::askWeight()
{
    const QString answer =
        m_screen.m_dialogs.input(QStringLiteral("Agirlik girisi "), QStringLiteral("Gram Olarak Agirlik "))
            .value_or(QString());
    // Nothing, 0 or a text that is no number cancels without a word, or
    // weighs nothing where the profile keeps such a line.
    if (numberOrZero(answer) == 0)
        return m_screen.m_profile.emptyWeightWritesZero ? std::optional<double>(0) : std::nullopt;
    const auto grams = readTyped(answer, TypedNumber::Grams);
    if (!grams)
        m_screen.message(typedNumberRule(TypedNumber::Grams));
    return grams;
}

std::optional<double> LineEntry::scaleWeight()
{
    const auto reading = m_screen.m_devices.scaleReading();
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
    return m_screen.m_mode == SaleMode::Sale ? QStringLiteral("cikis") : QStringLiteral("giris");
}

int LineEntry::priceListOf(Route route) const
{
    return route == Route::Command && m_screen.m_profile.commandsAtFirstPrice ? 1 : m_screen.m_priceList;
}

ItemPrices LineEntry::pricesOf(const StockItem& item)
{
    return {item.purchasePrice, item.salePrice1, item.salePrice2};
}

SaleLine LineEntry::lineFor(const StockItem& item, const QString& code, double price, double quantity,
                            bool weighed, bool profit) const
{
    const SaleScreen& s = m_screen;
    SaleLine l;
    l.date = s.m_clock.workingDate();
    l.receiptNo = s.m_receiptNo;
    l.barcode = code;
    l.stockNo = item.number;
    l.name = item.name;
    l.price = price;
    l.quantity = quantity;
    l.amount = linepricing::amount(price, quantity, weighed);
    const VatSplit split = linepricing::vat(l.amount, item.vatRate);
    l.vat = split.vat;
    l.net = split.net;
    l.carriedVat = split.vat;
    if (profit && s.m_mode == SaleMode::Sale)
        l.profit = linepricing::profit(l.amount, item.purchasePrice, quantity, weighed);
    return l;
}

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
    SaleScreen& s = m_screen;
    if (writePieceLine(item, code, quantity, s.stockSign() * quantity, std::nullopt))
        s.m_repeat.reset();
    s.clearQuantity();
}

bool LineEntry::writePieceLine(const StockItem& item, const QString& code, double quantity, double stockDelta,
                               const std::optional<CurrentLine>& replacing)
{
    SaleScreen& s = m_screen;
    const double price = linepricing::price(pricesOf(item), s.m_mode, s.m_priceList);
    const SaleLine line = lineFor(item, code, price, quantity, false, true);
    JournalLine journal = journalFor(line);
    mark(journal, item, LineRoute::Piece);
    return writeLine(&item, line, journal, stockDelta, replacing);
}

void LineEntry::weighedLine(const StockItem& item, const QString& code, double grams, Route route)
{
    SaleScreen& s = m_screen;
    const double price = linepricing::price(pricesOf(item), s.m_mode, priceListOf(route));
    SaleLine line = lineFor(item, code, price, grams, true, route != Route::Command);
    if (route == Route::Scale)
        line.carriedVat = QVariant();
    JournalLine journal = journalFor(line);
    if (route == Route::Scale)
        mark(journal, item, LineRoute::Scale);
    else if (route == Route::Weighed)
        mark(journal, item, s.hasLines() ? LineRoute::WeighedLater : LineRoute::WeighedFirst);

    QList<StockChange> also;
    if (route == Route::Scale) {
        if (const auto carcassCode = linepricing::carcassBarcode(item.name)) {
            std::optional<StockItem> carcass;
            if (!s.lookUp(*carcassCode, carcass))
                return;
            if (carcass)
                also.append({carcass->id, s.stockSign() * grams});
        }
    }
    writeLine(&item, line, journal, s.stockSign() * grams, std::nullopt, also);
}

void LineEntry::mergeLine(const StockItem& item, const QString& code)
{
    SaleScreen& s = m_screen;
    const double added = parseNumber(s.m_quantity).value_or(1);
    s.clearQuantity();
    const CurrentLine replacing = *s.m_current;
    const double quantity = s.m_repeat.value_or(replacing.quantity) + added;
    if (writePieceLine(item, code, quantity, s.stockSign() * added, replacing))
        s.m_repeat = quantity;
}

bool LineEntry::writeLine(const StockItem* item, const SaleLine& line, const JournalLine& journal,
                          double stockDelta, const std::optional<CurrentLine>& replacing,
                          const QList<StockChange>& also)
{
    SaleScreen& s = m_screen;
    AddedLine added;
    const bool written = s.guarded([&] {
        std::optional<StockChange> change;
        if (item)
            change = StockChange{item->id, stockDelta};
        added = s.m_lines.addLine(line, journal, change, replacing ? replacing->id : 0,
                                  also.isEmpty() ? std::nullopt : std::optional<StockChange>(also.first()));
    });
    if (written) {
        if (item)
            s.showItem(*item, added.stock); // what the database holds now, not what the lookup read
        s.afterLinesChanged(CurrentLine{added.id, line.barcode, line.quantity});
    }
    s.clearBarcode();
    return written;
}

void LineEntry::moveStock(const StockItem& item, bool scaleLabel, double delta)
{
    SaleScreen& s = m_screen;
    s.m_stock.move(item.id, delta);
    if (!scaleLabel)
        return;
    if (const auto carcassCode = linepricing::carcassBarcode(item.name))
        if (const auto carcass = s.m_stock.findByBarcode(*carcassCode))
            s.m_stock.move(carcass->id, delta);
}

bool LineEntry::changeLine(int lineId, const QString& quantityText, const QString& priceText)
{
    SaleScreen& s = m_screen;
    std::optional<LineFigures> was;
    std::optional<StockItem> item;
    if (!s.guarded([&] {
            was = s.m_lines.figures(lineId);
            if (was)
                item = s.m_stock.findByBarcode(was->barcode);
        })) {
        s.clearBarcode();
        return false;
    }
    if (!was)
        return false;
    // Of the lines of a found item only scale labels leave GECICI_TKDV empty.
    const bool scaleLabel = item && was->carriedVat.isNull();
    const bool grams = item && (item->weighed() ||
                                linepricing::countsGrams(was->price, was->quantity, was->amount, scaleLabel));
    const TypedNumber quantityKind = grams ? TypedNumber::Grams : TypedNumber::WholePieces;
    const auto quantity = readTyped(quantityText, quantityKind);
    if (!quantity) {
        s.refuseNumber(quantityKind);
        return false;
    }
    const auto price = readTyped(priceText, TypedNumber::Money);
    if (!price) {
        s.refuseNumber(TypedNumber::Money);
        return false;
    }

    LineFigures now = *was;
    now.quantity = *quantity;
    now.price = *price;
    now.amount = linepricing::amount(*price, *quantity, grams);
    if (!was->vat.isNull()) {
        // An item deleted meanwhile leaves the share of VAT the line was entered with.
        const double share = was->amount != 0 ? was->vat.toDouble() / was->amount : 0;
        const VatSplit split = item ? linepricing::vat(now.amount, item->vatRate)
                                    : VatSplit{share * now.amount, now.amount - share * now.amount};
        now.vat = split.vat;
        now.net = split.net;
        if (!was->carriedVat.isNull())
            now.carriedVat = now.vat;
    }
    if (item && !was->profit.isNull())
        now.profit = linepricing::profit(now.amount, item->purchasePrice, *quantity, grams);
    const double delta = s.stockSign() * (*quantity - was->quantity);
    return s.guarded([&] {
        retryingConflicts([&] {
            s.m_lines.atomically([&] {
                s.m_lines.changeLine(lineId, now);
                if (item && delta != 0)
                    moveStock(*item, scaleLabel, delta);
            });
        });
    });
}
