/*
 * Carries out the commands typed as a single letter on the open receipt. run picks the command;
 * each one asks its questions and checks the answers before it writes. The deleting commands read
 * a line back, return its stock and remove it in one unit, and update the screen state only when
 * that went through. The selling commands build or request a line and leave the writing to
 * LineEntry.
 */
#include "LetterCommands.h"

#include "LineEntry.h"
#include "LinePricing.h"
#include "OpenReceipt.h"
#include "ReceiptSwitch.h"
#include "SaleProfile.h"

#include "SalesBook.h"
#include "store/cash/CashBook.h"
#include "store/stock/StockStore.h"
#include "store/users/SignedInUser.h"

#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"

namespace {

const QString nothingToDeleteText = QStringLiteral("Silinecek Kayıt YOK ");

} // namespace

// The letters here must match the cases in run: one missing here is not recognised as a command,
// one missing there falls to default and does nothing. Lower-case letters do not match.
bool LetterCommands::isCommand(QChar first)
{
    return QStringLiteral("SYTFGL").contains(first);
}

void LetterCommands::run(QChar letter)
{
    switch (letter.unicode()) {
    case 'S':
        deleteCurrentLine(m_ctx.profile.deleteLineText, m_ctx.profile.deleteLineCaption, false);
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
        // Ends the open transaction before the picker comes up.
        m_screen.guarded([&] { m_ctx.db.commit(); });
        m_screen.clearBarcode();
        m_screen.openProductPicker();
        break;
    default:
        break;
    }
}

void LetterCommands::deleteCurrentLine(const QString& text, const QString& caption, bool announce)
{
    if (!m_state.hasLines() || !m_state.current) {
        m_screen.message(nothingToDeleteText);
        m_screen.clearBarcode();
        return;
    }
    if (!m_ctx.dialogs.confirmDelete(text, caption, Dialogs::Icon::Warning)) {
        m_screen.clearBarcode();
        return;
    }
    // The screen keeps only id, barcode and quantity of the current line, so the full line is read
    // again by id inside the unit. Where it is gone already, the unit ends without moving any
    // stock.
    const int id = m_state.current->id;
    const bool done = m_screen.guarded([&] {
        m_ctx.lines.atomically([&] {
            const auto line = m_ctx.lines.line(id);
            if (!line)
                return;
            giveStockBack(*line);
            m_ctx.lines.removeLine(id);
        });
    });
    if (done) {
        // The running repeat count belongs to the line just removed. Left at 3, say, it would make
        // the next repeated scan of that code write 4, whatever the new line holds.
        m_state.repeat.reset();
        m_screen.clearItemDisplay();
        m_screen.refreshTotals();
        m_screen.standOnLastLine();
        if (announce)
            m_screen.message(QStringLiteral("ürün silindi"));
    }
    m_screen.clearBarcode();
}

// Entering a line moved stock by stockSign times its quantity, so the negated product undoes it:
// with a sign of -1, a line of 3 gives 3 back. The sign is read from the present mode, which must
// still be the one the line was entered in. Call it before removeLine and inside the same unit.
void LetterCommands::giveStockBack(const OpenLine& line)
{
    const auto item = m_ctx.stock.findByBarcode(line.barcode);
    if (!item)
        return;
    // Of the lines of a found item only scale labels leave GECICI_TKDV empty,
    // and only they moved the carcass; the mark survives a restart.
    bool scaleLabel = false;
    if (linepricing::carcassBarcode(item->name)) {
        const auto figures = m_ctx.lines.figures(line.id);
        scaleLabel = figures && figures->carriedVat.isNull();
    }
    m_entry.moveStock(*item, scaleLabel, -m_state.stockSign() * line.quantity);
}

void LetterCommands::deleteReceipt()
{
    if (!m_state.hasLines()) {
        m_screen.message(nothingToDeleteText);
        m_screen.clearBarcode();
        return;
    }
    if (!m_ctx.dialogs.confirmDelete(m_ctx.profile.deleteReceiptText, m_ctx.profile.deleteReceiptCaption,
                                     Dialogs::Icon::Warning)) {
        m_screen.clearBarcode();
        return;
    }
    const bool done = m_screen.guarded([&] {
        m_ctx.lines.atomically([&] {
            // Read before the loop, since the cancellation row needs the receipt's amount and the
            // lines it is summed from are about to go.
            const double total = m_ctx.lines.totals().amount;
            for (const OpenLine& line : m_ctx.lines.lines()) {
                giveStockBack(line);
                m_ctx.lines.removeLine(line.id);
            }
            m_ctx.lines.clear();
            SaleRow cancelled;
            cancelled.receiptNo = m_state.receiptNo;
            cancelled.date = m_ctx.clock.workingDate();
            cancelled.amount = total;
            cancelled.kind = QStringLiteral("iptal");
            cancelled.to = QStringLiteral(" ");
            if (m_ctx.profile.cancelNamesCashier)
                cancelled.cashier = m_ctx.user.userName;
            // Written in the same unit as the removals, so a cancelled receipt cannot lose its
            // lines without leaving its "iptal" row.
            SalesBook(m_ctx.db).write(cancelled);
        });
    });
    if (done) {
        m_screen.clearQuantity();
        m_state.repeat.reset();
        m_screen.clearItemDisplay();
        m_screen.afterLinesChanged(std::nullopt);
    }
    m_screen.clearBarcode();
}

void LetterCommands::undefinedItem()
{
    // The journal row below is fixed to the outgoing direction, so this command has no meaning
    // while goods are coming in.
    if (m_state.mode == SaleMode::GoodsIn) {
        m_screen.message(QStringLiteral("Tanımlanmamıs urun fonksiyonunu giriste kullanamassınız"));
        m_screen.clearBarcode();
        return;
    }
    const QString typed =
        m_ctx.dialogs.input(QStringLiteral("Urun fiyati "), QStringLiteral("Lutfen Fiyat Giriniz"))
            .value_or(QString());
    if (typed.isEmpty()) {
        m_screen.message(QStringLiteral("sıfır tl lik ürün satamazsınız"));
        m_screen.clearBarcode();
        return;
    }
    const auto typedPrice = readTyped(typed, TypedNumber::Money);
    if (!typedPrice) {
        m_screen.refuseNumber(TypedNumber::Money);
        return;
    }
    const double price = *typedPrice;
    if (price == 0 && !m_ctx.profile.undefinedAtZero) {
        m_screen.message(QStringLiteral("ürün fiyatını boş geçemezsiniz"));
        m_screen.clearBarcode();
        return;
    }
    SaleLine line;
    line.date = m_ctx.clock.workingDate();
    line.receiptNo = m_state.receiptNo;
    line.barcode = undefinedItemBarcode;
    // The name carries the price as it was typed: "12,50" becomes "12,50 TL lik ürün".
    line.name = typed + QStringLiteral(" ") + QStringLiteral("TL lik ürün");
    line.price = price;
    // A quantity box without a readable whole number counts as one piece.
    line.quantity = parseInteger(m_state.quantity).value_or(1);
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
    // With no item, writeLine makes no stock change and shows no item, which is why the delta is 0
    // and the journal's stock is None.
    m_entry.writeLine(nullptr, line, journal, 0);
    m_screen.clearQuantity();
}

// Both questions are asked before either answer is judged. Whenever nullopt comes back the command
// is over and the caller must simply stop, as any message has been given here. The number is grams
// or money, depending on kind.
std::optional<LetterCommands::WeighedRequest>
LetterCommands::askWeighedItem(const QString& caption, const QString& prompt, TypedNumber kind)
{
    const QString code = m_ctx.dialogs.input(QStringLiteral("Barkod Girisi "), QStringLiteral("Barkod No"))
                             .value_or(QString());
    const QString answer = m_ctx.dialogs.input(caption, prompt).value_or(QString());
    if (code.isEmpty() || answer.isEmpty()) {
        m_screen.message(QStringLiteral(" barkod ve agırlık bos gecilemez"));
        m_screen.clearBarcode();
        return std::nullopt;
    }
    const auto number = readTyped(answer, kind);
    if (!number) {
        m_screen.refuseNumber(kind);
        return std::nullopt;
    }
    std::optional<StockItem> item;
    // False means the lookup itself was refused; a lookup that worked but matched nothing returns
    // true with item left empty.
    if (!m_screen.lookUp(code, item))
        return std::nullopt;
    if (!item) {
        m_screen.clearBarcode();
        return std::nullopt;
    }
    if (item->saleType == QStringLiteral("ADET")) {
        m_screen.message(QStringLiteral("bu fonksiyonu yanlızca tartılan ürünlerde kullanabilirsiniz"));
        m_screen.clearBarcode();
        return std::nullopt;
    }
    return WeighedRequest{*item, code, *number};
}

void LetterCommands::weighedByGrams()
{
    const auto r = askWeighedItem(QStringLiteral("Agirlik girisi "), QStringLiteral("Gram Olarak Agirlik "),
                                  TypedNumber::Grams);
    // The Command route leaves the profit out and may price at the first list, depending on the
    // profile.
    if (r)
        m_entry.weighedLine(r->item, r->code, r->number, LineEntry::Route::Command);
}

void LetterCommands::weighedByPrice()
{
    const auto r =
        askWeighedItem(QStringLiteral("Tutar "), QStringLiteral("URUN TUTARI  "), TypedNumber::Money);
    if (!r)
        return;
    // askWeighedItem turns away only "ADET" items; working grams out of money needs an item that
    // is really sold by weight.
    if (!r->item.weighed()) {
        m_screen.clearBarcode();
        return;
    }
    const double price = linepricing::price(LineEntry::pricesOf(r->item), m_state.mode,
                                            m_entry.priceListOf(LineEntry::Route::Command));
    const double grams = linepricing::gramsFor(r->number, price);
    // The grams come from a division and not from the keyboard, so they are held to the same range
    // as a typed weight. A result of 0 skips the test.
    if (grams != 0 && !withinTypedRange(grams, TypedNumber::Grams)) {
        m_screen.refuseNumber(TypedNumber::Grams);
        return;
    }
    // The amount is worked out again from the grams, so price, quantity and amount on the line
    // agree with each other. The line is built here and not through weighedLine because its
    // journal row needs a different stock setting.
    const SaleLine line = m_entry.lineFor(r->item, r->code, price, grams, true, false);
    JournalLine journal = m_entry.journalFor(line);
    journal.stock = JournalLine::Stock::Before;
    m_entry.writeLine(&r->item, line, journal, m_state.stockSign() * grams);
}
