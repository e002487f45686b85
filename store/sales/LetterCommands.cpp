#include "LetterCommands.h"

#include "LineEntry.h"
#include "LinePricing.h"
#include "SaleScreen.h"
#include "SalesBook.h"

#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"

namespace {

const QString nothingToDeleteText = QStringLiteral("Silinecek Kayıt YOK ");

} // namespace

bool LetterCommands::isCommand(QChar first)
{
    return QStringLiteral("SYTFGL").contains(first);
}

void LetterCommands::run(QChar letter)
{
    SaleScreen& s = m_screen;
    switch (letter.unicode()) {
    case 'S':
        deleteCurrentLine(s.m_profile.deleteLineText, s.m_profile.deleteLineCaption, false);
        break;
    case 'Y':
        deleteReceipt();
        break;
    case 'T':
        undefinedItem();
        break;
    case 'G':
        weighedByGrams();
        break;
    case 'F':
        weighedByPrice();
        break;
    case 'L':
        s.guarded([&] { s.m_db.commit(); });
        s.clearBarcode();
        emit s.productPickerRequested();
        break;
    default:
        break;
    }
}

void LetterCommands::deleteCurrentLine(const QString& text, const QString& caption, bool announce)
{
    SaleScreen& s = m_screen;
    if (!s.hasLines() || !s.m_current) {
        s.message(nothingToDeleteText);
        s.clearBarcode();
        return;
    }
    if (!s.m_dialogs.confirmDelete(text, caption, Dialogs::Icon::Warning)) {
        s.clearBarcode();
        return;
    }
    const int id = s.m_current->id;
    const bool done = s.guarded([&] {
        s.m_lines.atomically([&] {
            const auto line = s.m_lines.line(id);
            if (!line)
                return;
            giveStockBack(*line);
            s.m_lines.removeLine(id);
        });
    });
    if (done) {
        s.m_repeat.reset();
        s.clearItemDisplay();
        s.refreshTotals();
        s.standOnLastLine();
        if (announce)
            s.message(QStringLiteral("ürün silindi"));
    }
    s.clearBarcode();
}

void LetterCommands::giveStockBack(const OpenLine& line)
{
    SaleScreen& s = m_screen;
    const auto item = s.m_stock.findByBarcode(line.barcode);
    if (!item)
        return;
    // Of the lines of a found item only scale labels leave GECICI_TKDV empty,
    // and only they moved the carcass; the mark survives a restart.
    bool scaleLabel = false;
    if (linepricing::carcassBarcode(item->name)) {
        const auto figures = s.m_lines.figures(line.id);
        scaleLabel = figures && figures->carriedVat.isNull();
    }
    m_entry.moveStock(*item, scaleLabel, -s.stockSign() * line.quantity);
}

void LetterCommands::deleteReceipt()
{
    SaleScreen& s = m_screen;
    if (!s.hasLines()) {
        s.message(nothingToDeleteText);
        s.clearBarcode();
        return;
    }
    if (!s.m_dialogs.confirmDelete(s.m_profile.deleteReceiptText, s.m_profile.deleteReceiptCaption,
                                   Dialogs::Icon::Warning)) {
        s.clearBarcode();
        return;
    }
    const bool done = s.guarded([&] {
        s.m_lines.atomically([&] {
            const double total = s.m_lines.totals().amount;
            for (const OpenLine& line : s.m_lines.lines()) {
                giveStockBack(line);
                s.m_lines.removeLine(line.id);
            }
            s.m_lines.clear();
            SaleRow cancelled;
            cancelled.receiptNo = s.m_receiptNo;
            cancelled.date = s.m_clock.workingDate();
            cancelled.amount = total;
            cancelled.kind = QStringLiteral("iptal");
            cancelled.to = QStringLiteral(" ");
            if (s.m_profile.cancelNamesCashier)
                cancelled.cashier = s.m_user.userName;
            SalesBook(s.m_db).write(cancelled);
        });
    });
    if (done) {
        s.clearQuantity();
        s.m_repeat.reset();
        s.clearItemDisplay();
        s.afterLinesChanged(std::nullopt);
    }
    s.clearBarcode();
}

void LetterCommands::undefinedItem()
{
    SaleScreen& s = m_screen;
    if (s.m_mode == SaleMode::GoodsIn) {
        s.message(QStringLiteral("Tanımlanmamıs urun fonksiyonunu giriste kullanamassınız"));
        s.clearBarcode();
        return;
    }
    const QString typed =
        s.m_dialogs.input(QStringLiteral("Urun fiyati "), QStringLiteral("Lutfen Fiyat Giriniz"))
            .value_or(QString());
    if (typed.isEmpty()) {
        s.message(QStringLiteral("sıfır tl lik ürün satamazsınız"));
        s.clearBarcode();
        return;
    }
    const auto typedPrice = readTyped(typed, TypedNumber::Money);
    if (!typedPrice) {
        s.refuseNumber(TypedNumber::Money);
        return;
    }
    const double price = *typedPrice;
    if (price == 0 && !s.m_profile.undefinedAtZero) {
        s.message(QStringLiteral("ürün fiyatını boş geçemezsiniz"));
        s.clearBarcode();
        return;
    }
    SaleLine line;
    line.date = s.m_clock.workingDate();
    line.receiptNo = s.m_receiptNo;
    line.barcode = QStringLiteral("Tanımlanmamıs");
    line.name = typed + QStringLiteral(" ") + QStringLiteral("TL lik ürün");
    line.price = price;
    line.quantity = parseInteger(s.m_quantity).value_or(1);
    line.amount = linepricing::amount(price, line.quantity, false);

    JournalLine journal;
    journal.date = line.date;
    journal.receiptNo = line.receiptNo;
    journal.name = QStringLiteral("Tanimlanmamis");
    journal.price = line.price;
    journal.quantity = line.quantity;
    journal.amount = line.amount;
    journal.direction = QStringLiteral("cıkıs");
    journal.stock = JournalLine::Stock::None;
    m_entry.writeLine(nullptr, line, journal, 0);
    s.clearQuantity();
}

std::optional<LetterCommands::WeighedRequest>
LetterCommands::askWeighedItem(const QString& caption, const QString& prompt, TypedNumber kind)
{
    SaleScreen& s = m_screen;
    const QString code =
        s.m_dialogs.input(QStringLiteral("Barkod Girisi "), QStringLiteral("Barkod No")).value_or(QString());
    const QString answer = s.m_dialogs.input(caption, prompt).value_or(QString());
    if (code.isEmpty() || answer.isEmpty()) {
        s.message(QStringLiteral(" barkod ve agırlık bos gecilemez"));
        s.clearBarcode();
        return std::nullopt;
    }
    const auto number = readTyped(answer, kind);
    if (!number) {
        s.refuseNumber(kind);
        return std::nullopt;
    }
    std::optional<StockItem> item;
    if (!s.lookUp(code, item))
        return std::nullopt;
    if (!item) {
        s.clearBarcode();
        return std::nullopt;
    }
    if (item->saleType == QStringLiteral("ADET")) {
        s.message(QStringLiteral("bu fonksiyonu yanlızca tartılan ürünlerde kullanabilirsiniz"));
        s.clearBarcode();
        return std::nullopt;
    }
    return WeighedRequest{*item, code, *number};
}

void LetterCommands::weighedByGrams()
{
    const auto r = askWeighedItem(QStringLiteral("Agirlik girisi "), QStringLiteral("Gram Olarak Agirlik "),
                                  TypedNumber::Grams);
    if (r)
        m_entry.weighedLine(r->item, r->code, r->number, LineEntry::Route::Command);
}

void LetterCommands::weighedByPrice()
{
    SaleScreen& s = m_screen;
    const auto r =
        askWeighedItem(QStringLiteral("Tutar "), QStringLiteral("URUN TUTARI  "), TypedNumber::Money);
    if (!r)
        return;
    if (!r->item.weighed()) {
        s.clearBarcode();
        return;
    }
    const double price = linepricing::price(LineEntry::pricesOf(r->item), s.m_mode,
                                            m_entry.priceListOf(LineEntry::Route::Command));
    const double grams = linepricing::gramsFor(r->number, price);
    if (grams != 0 && !withinTypedRange(grams, TypedNumber::Grams)) {
        s.refuseNumber(TypedNumber::Grams);
        return;
    }
    const SaleLine line = m_entry.lineFor(r->item, r->code, price, grams, true, false);
    JournalLine journal = m_entry.journalFor(line);
    journal.stock = JournalLine::Stock::Before;
    m_entry.writeLine(&r->item, line, journal, s.stockSign() * grams);
}
