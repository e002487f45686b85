/*
 * Turns stock rows or typed fields into label texts, has them laid out and sent to preview or
 * print, and tracks which items still need a new label after a price change. transfer() reads the
 * current row of m_stock into the fields, prepare() finishes them and laidOut() makes the
 * document; printChanged() skips the fields and builds a batch from m_changed. m_mode decides both
 * the stock query and how a label is worked out. m_labelItem and m_labelPrice remember the row
 * behind the fields, so that print() can record it as printed. Most setters stay silent when
 * nothing changes and otherwise emit changed().
 */
#include "LabelForm.h"

#include "LabelCode.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/NetQuantity.h"
#include "common/ui/Numbers.h"
#include "labels/Logging.h"

#include <tuple>

namespace {

// The constructor's list. setMode() returns early for the mode already set, so this unfiltered
// list stays in use until a mode with a query of its own is chosen.
const QString allItems = QStringLiteral("select * from STOK  ORDER BY STK_ADI COLLATE PXW_TURK");

// An empty result means the text has no query of its own, as with countedMode() or a half-typed
// mode; setMode() then leaves the stock list alone.
QString queryOf(const QString& mode)
{
    if (mode == LabelForm::databaseMode())
        return QStringLiteral("select * from stok where SATISTURU='ADET' order by STK_ADI COLLATE PXW_TURK");
    if (mode == LabelForm::weighedMode())
        return QStringLiteral("select * from stok where SATISTURU='KİLO' order by STK_ADI COLLATE PXW_TURK");
    if (mode == LabelForm::countMode())
        return QStringLiteral("select * from stok where SATISTURU='SAYIM' order by STK_ADI COLLATE PXW_TURK");
    return {};
}

// Empty and "0" read as no weight; anything else must be grams a scale can weigh.
std::optional<int> typedGrams(const QString& text)
{
    // Zero is settled before readTyped() sees the text, because weighedLabel() takes 0 grams as a
    // request for the shelf label. nullopt is kept for text that must be refused.
    if (text.trimmed().isEmpty() || parseInteger(text.trimmed()) == 0)
        return 0;
    if (const auto grams = readTyped(text, TypedNumber::Grams))
        return int(*grams);
    return std::nullopt;
}

// The stock rows each mode's list holds; "Adetli" keeps the list of "Sayım".
QString saleTypeOf(const QString& mode)
{
    if (mode == LabelForm::weighedMode())
        return QStringLiteral("KİLO");
    if (mode == LabelForm::countMode() || mode == LabelForm::countedMode())
        return QStringLiteral("SAYIM");
    return QStringLiteral("ADET");
}

// What a label is made from.
struct ItemFacts {
    QString code, name, stockCode;
    QVariant price; // STK_SATIS: what the customer pays, VAT included
    QString saleType, origin;
    std::optional<NetQuantity> net;
    QDate priceDate; // since when the price stands; invalid where that is not known
};

// Missing where the store predates the column ("tezvan-db upgrade" adds it).
QVariant columnOf(const RecordList& list, const QString& column)
{
    return list.current().has(column) ? list.value(column) : QVariant();
}

// Reads the current row of the list, so the caller must have placed it on the wanted item first.
// The price date comes from a second query and stays invalid when that query fails or does not
// match.
ItemFacts factsOf(const RecordList& list, Database& db)
{
    ItemFacts i{list.text(QStringLiteral("STOK_BARKOD")),
                list.text(QStringLiteral("STK_ADI")),
                list.text(QStringLiteral("STOK_NUM")),
                list.value(QStringLiteral("STK_SATIS")),
                list.text(QStringLiteral("SATISTURU")).trimmed(),
                columnOf(list, QStringLiteral("MENSEI")).toString(),
                NetQuantity::stored(columnOf(list, QStringLiteral("NETMIKTAR")).toDouble(),
                                    columnOf(list, QStringLiteral("NETBIRIM")).toString()),
                {}};
    if (list.current().isEmpty())
        return i;
    try {
        // The newest history row counts only if its price equals the item's present one. With 12.5
        // in the stock row and 11 as the last recorded price, the date belongs to another price
        // and is left out.
        const auto last = db.queryOne(QStringLiteral("SELECT FIRST 1 YENIFIYAT, TARIH FROM FIYATGECMISI "
                                                     "WHERE STK_IDN = ? AND LISTE = 1 ORDER BY FGID DESC"),
                                      {list.value(QStringLiteral("STK_IDN"))});
        // A price set by a path that kept no history has no known date.
        if (last && !i.price.isNull() && last->number(QStringLiteral("YENIFIYAT")) == i.price.toDouble())
            i.priceDate = last->dateTime(QStringLiteral("TARIH")).date();
    } catch (const DatabaseError& e) {
        // A label can do without the date, so a failed history query is logged and the label is
        // still made.
        qCWarning(lcLabels, "no price date: %s", e.what());
    }
    return i;
}

ItemFacts factsOf(const ChangedItem& c)
{
    // A null newPrice converts to 0.0 and would equal a price of 0, hence the null test before the
    // comparison.
    const bool dated = !c.newPrice.isNull() && c.newPrice.toDouble() == c.price.toDouble();
    return {c.barcode,
            c.name,
            c.stockCode,
            c.price,
            c.saleType,
            c.origin,
            NetQuantity::stored(c.netAmount.toDouble(), c.netUnit),
            dated ? c.changedAt.date() : QDate()};
}

// Leaves the gross price, unit price, price date and origin empty; addRuleTexts() fills those that
// apply.
LabelTexts labelTexts(QString barcode, QString stockCode, QString name, QString price, QString message)
{
    LabelTexts t;
    t.barcode = std::move(barcode);
    t.stockCode = std::move(stockCode);
    t.name = std::move(name);
    t.price = std::move(price);
    t.message = std::move(message);
    return t;
}

// A null price gives an empty text, which keeps an unpriced item apart from one priced at 0.
QString priceText(const QVariant& v)
{
    return v.isNull() ? QString() : formatNumber(v.toDouble());
}

// What the price-label rules ask of the label: the price with VAT in TL (for a
// weighed or counted label what its quantity costs, `amount`), the price of one
// kilogram, litre or piece where it can be known, the date of the price and the origin.
void addRuleTexts(LabelTexts& t, const ItemFacts& i, std::optional<double> amount, bool counted = false)
{
    if (i.priceDate.isValid())
        t.priceDate = QStringLiteral("Fiyat Tarihi ") + formatDate(i.priceDate);
    if (!i.origin.trimmed().isEmpty())
        t.origin = QStringLiteral("Menşei ") + i.origin.trimmed();
    // Date and origin do not depend on the price, so they are already set when an item without one
    // leaves here.
    if (i.price.isNull())
        return;
    const double price = i.price.toDouble();
    const bool weighed = i.saleType == QStringLiteral("KİLO");
    const auto unit = [](double value, const QString& base) {
        return QStringLiteral("Birim Fiyat %1 TL/%2").arg(formatMoney(value), base);
    };
    // The sale type is tested before `counted`, so a KİLO item keeps its price per kilogram even
    // on a counted label. The net quantity is used only when neither applies.
    if (weighed)
        t.unitPrice = unit(price, QStringLiteral("kg"));
    else if (counted)
        t.unitPrice = unit(price, QStringLiteral("adet"));
    else if (i.net)
        t.unitPrice = unit(i.net->unitPrice(price), i.net->baseUnit());
    // With an amount this is the total for the quantity; without one it is the item's own price,
    // marked TL/kg for a weighed item so that it is not read as the price of a package.
    t.grossPrice =
        QStringLiteral("KDV Dahil ") +
        (amount ? formatMoney(*amount) + QStringLiteral(" TL")
                : formatMoney(price) + (weighed ? QStringLiteral(" TL/kg") : QStringLiteral(" TL")));
}

LabelTexts plainLabel(const ItemFacts& i, const QString& message)
{
    LabelTexts t = labelTexts(i.code, i.stockCode, i.name, priceText(i.price), message);
    addRuleTexts(t, i, std::nullopt);
    return t;
}

// The item's code must have five characters; `amount` receives the label's amount.
LabelTexts weighedLabel(const ItemFacts& i, int grams, const QString& weightText, QString& amount)
{
    // The price is per kilogram and the weight in grams: 250 g at 40 gives 250 * 40 / 1000 = 10.
    // The price is read back from its printed form, so the total agrees with the figure shown
    // beside it.
    const double cost = grams * numberOrZero(priceText(i.price)) / 1000;
    amount = formatNumber(cost);
    // Two digits of prefix, five of code and five of grams make the twelve that the check digit
    // completes. Code 12345 with 750 g gives 271234500750 and then the check digit.
    LabelTexts t = labelTexts(LabelCode::withCheckDigit(LabelCode::weighedBody(i.code, grams)), i.stockCode,
                              i.name, QStringLiteral("Fiyatı ") + priceText(i.price),
                              QStringLiteral("Tutar ") + amount + QStringLiteral(" Tl ") +
                                  QStringLiteral(" Çeker  ") + weightText + QStringLiteral(" Gr"));
    // A label without a weight is the shelf's: its price is the kilogram's.
    addRuleTexts(t, i, grams > 0 ? std::optional(cost) : std::nullopt);
    return t;
}

LabelTexts countedLabel(const ItemFacts& i, int pieces, const QString& piecesText, QString& amount)
{
    // Here the price is that of one piece: 3 pieces at 12.5 cost 37.5.
    const double cost = pieces * numberOrZero(priceText(i.price));
    amount = formatNumber(cost);
    LabelTexts t = labelTexts(LabelCode::withCheckDigit(LabelCode::countedBody(i.code, pieces)), i.stockCode,
                              i.name, QStringLiteral("Fiyatı ") + priceText(i.price),
                              QStringLiteral("Tutar ") + amount + QStringLiteral(" Tl ") +
                                  QStringLiteral(" Adet  ") + piecesText);
    // The cost is passed whatever the count, unlike the weighed label, and `true` selects the unit
    // price per piece.
    addRuleTexts(t, i, cost, true);
    return t;
}

} // namespace

// The list is only created here; open() must follow before its rows can be used.
LabelForm::LabelForm(Services s, QObject* parent)
    : QObject(parent), m_db(s.db), m_dialogs(s.dialogs), m_output(s.output),
      m_settings(std::move(s.settings)), m_changedPrices(s.db)
{
    replaceList(allItems);
}

LabelForm::~LabelForm() = default;

// Assigning m_stock destroys the previous list, so a reference from stock() or a pointer from
// stockListReplaced must not be used after this. The connection below goes with its list and has
// to be made anew for each one.
void LabelForm::replaceList(const QString& sql)
{
    m_stock = std::make_unique<RecordList>(m_db, sql, QStringLiteral("STOK"), QStringLiteral("STK_IDN"));
    // Every other item gets the suffix once more: it was spent on the one before.
    connect(m_stock.get(), &RecordList::currentChanged, this, [this] { m_suffix = QStringLiteral(" TL"); });
}

// Opening the list is not guarded, so a DatabaseError reaches the caller and the changed prices
// are then not read. readChanged() reports its own failures.
void LabelForm::open()
{
    m_stock->open();
    readChanged();
}

// Neither emits changed() nor resets m_labelItem. Code that fills the fields from an item must use
// this one, since setField() would cut the label's tie to that item; the caller emits changed()
// once at the end.
void LabelForm::setFieldQuietly(Field f, const QString& text)
{
    m_fields[int(f)] = text;
}

void LabelForm::setField(Field f, const QString& text)
{
    // Ignoring an equal text matters beyond saving a signal: a view that writes back what it was
    // just shown would otherwise reset m_labelItem, and print() would no longer record the item.
    if (int(f) > int(Field::Message) || m_fields[int(f)] == text)
        return;
    m_fields[int(f)] = text;
    if (f == Field::Barcode || f == Field::Price) {
        m_labelItem = 0; // no longer the stored item's label, nor its figures
        for (Field worked : {Field::GrossPrice, Field::UnitPrice, Field::PriceDate, Field::Origin})
            setFieldQuietly(worked, {});
    }
    emit changed();
}

void LabelForm::setBox(Box b, const QString& text)
{
    if (m_boxes[int(b)] == text)
        return;
    m_boxes[int(b)] = text;
    emit changed();
}

void LabelForm::setPrinted(Field f, bool on)
{
    if (f == Field::Barcode || int(f) > int(Field::Message) || m_printed[int(f)] == on)
        return;
    m_printed[int(f)] = on;
    emit changed();
}

void LabelForm::setColumns(int n)
{
    // The limits are applied before the comparison, so 0 is stored as 1 and 25 as 10.
    n = qBound(1, n, 10);
    if (n != m_columns) {
        m_columns = n;
        emit changed();
    }
}

void LabelForm::setRows(int n)
{
    n = qBound(1, n, 1000);
    if (n != m_rows) {
        m_rows = n;
        emit changed();
    }
}

void LabelForm::setMode(const QString& text)
{
    if (text == m_mode)
        return;
    // Must be set before readChanged(), which picks its items by m_mode.
    m_mode = text;
    const QString sql = queryOf(text);
    if (!sql.isEmpty()) {
        // If opening fails, the new list is already in place but closed, and the mode stays
        // changed; printItem() tests isOpen() for this reason.
        guarded(m_dialogs, lcLabels, "changing the label list", [&] {
            replaceList(sql);
            // Sent before the rows are read, so that views let go of the destroyed list and follow
            // the new one as it opens.
            emit stockListReplaced(m_stock.get());
            m_stock->open();
        });
    }
    readChanged();
    emit changed();
}

// Message is kept, and so is m_labelItem. A label emptied here cannot be recorded under the old
// item: prepare() refuses an empty barcode, and typing one through setField() sets m_labelItem to
// 0.
void LabelForm::clearItemFields()
{
    for (Field f : {Field::Barcode, Field::StockCode, Field::Name, Field::Price, Field::GrossPrice,
                    Field::UnitPrice, Field::PriceDate, Field::Origin})
        setFieldQuietly(f, {});
}

// The list must still stand on the row the texts were made from, as the item's key and price are
// taken from it. Message is not copied: a plain transfer keeps the user's own, while weighed() and
// counted() set theirs afterwards.
void LabelForm::fillFromItem(const LabelTexts& texts)
{
    setFieldQuietly(Field::Barcode, texts.barcode);
    setFieldQuietly(Field::Name, texts.name);
    setFieldQuietly(Field::StockCode, texts.stockCode);
    setFieldQuietly(Field::Price, texts.price);
    setFieldQuietly(Field::GrossPrice, texts.grossPrice);
    setFieldQuietly(Field::UnitPrice, texts.unitPrice);
    setFieldQuietly(Field::PriceDate, texts.priceDate);
    setFieldQuietly(Field::Origin, texts.origin);
    m_labelItem = m_stock->value(QStringLiteral("STK_IDN")).toInt();
    // Kept as the raw value because the Price field holds display text that gains words such as
    // "Fiyatı" and the TL suffix; this is what print() records.
    m_labelPrice = m_stock->value(QStringLiteral("STK_SATIS"));
}

void LabelForm::endTransfer()
{
    // The weight serves one transfer, and the message already carries it and the amount. Left
    // standing, it would be applied to the next item; Quantity stays because counted() asks for it
    // every time.
    for (Box b : {Box::Prefix, Box::Weight, Box::Amount})
        m_boxes[int(b)].clear();
    emit changed();
    emit focusRequested(Focus::Preview);
}

void LabelForm::shown()
{
    // transfer() does not always clear: in counted mode a cancelled count returns before that, and
    // the previous label would stay on show.
    clearItemFields();
    // prepare() uses the suffix up, and showing the window again on the same row does not bring a
    // currentChanged to renew it.
    m_suffix = QStringLiteral("  TL");
    transfer();
}

// Any mode other than the weighed and counted ones, "Sayım" included, gives a plain label.
void LabelForm::transfer()
{
    if (m_mode == weighedMode())
        weighed();
    else if (m_mode == countedMode())
        counted();
    else {
        clearItemFields();
        fillFromItem(plainLabel(factsOf(*m_stock, m_db), {}));
        endTransfer();
    }
}

// Counts characters and does not check that they are digits. The length matters because prefix,
// code and amount must come to exactly twelve characters. The callers have cleared the fields
// silently by now, so a refusal has to emit changed() itself.
bool LabelForm::codeHasFiveCharacters(const QString& code, const QString& longText, const QString& shortText)
{
    if (code.size() == 5)
        return true;
    m_dialogs.message(code.size() > 5 ? longText : shortText);
    emit changed();
    emit focusRequested(Focus::SearchByBarcode);
    return false;
}

void LabelForm::weighed()
{
    clearItemFields();
    const QString code = m_stock->text(QStringLiteral("STOK_BARKOD"));
    if (!codeHasFiveCharacters(
            code, QStringLiteral("Tartılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden Uzun Olamaz"),
            QStringLiteral("Tartılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden KISA Olamaz")))
        return;
    const QString weightText = box(Box::Weight);
    // An empty box gives 0 grams and so a shelf label with the kilogram price; only text that is
    // no valid weight is refused, and then the box keeps it for correction.
    const std::optional<int> grams = typedGrams(weightText);
    if (!grams) {
        m_dialogs.message(typedNumberRule(TypedNumber::Grams), QStringLiteral("Agırlık"));
        emit changed();
        return;
    }
    m_boxes[int(Box::Prefix)] = QStringLiteral("27");
    // The Amount box is filled through the reference, and endTransfer() empties it again; the
    // amount lives on in the message.
    const LabelTexts texts =
        weighedLabel(factsOf(*m_stock, m_db), *grams, weightText, m_boxes[int(Box::Amount)]);
    fillFromItem(texts);
    setFieldQuietly(Field::Message, texts.message);
    endTransfer();
}

std::optional<std::pair<int, QString>> LabelForm::askCount()
{
    const std::optional<QString> answer =
        m_dialogs.input(QStringLiteral("Adet Giriniz"), QStringLiteral("Adet"));
    if (!answer)
        return std::nullopt;
    const std::optional<double> pieces = readTyped(*answer, TypedNumber::WholePieces);
    if (!pieces) {
        m_dialogs.message(typedNumberRule(TypedNumber::WholePieces), QStringLiteral("Adet"));
        return std::nullopt;
    }
    return std::pair{int(*pieces), answer->trimmed()};
}

void LabelForm::counted()
{
    // Asked before anything is cleared, so cancelling leaves the present label untouched.
    const auto count = askCount();
    if (!count)
        return;
    const std::optional<double> pieces = count->first;
    m_boxes[int(Box::Quantity)] = count->second;
    clearItemFields();
    const QString code = m_stock->text(QStringLiteral("STOK_BARKOD"));
    if (!codeHasFiveCharacters(
            code, QStringLiteral("Sayılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden Uzun Olamaz"),
            QStringLiteral("Sayılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden KISA Olamaz")))
        return;
    m_dialogs.message(LabelCode::countedBody(code, int(*pieces)));
    const LabelTexts texts =
        countedLabel(factsOf(*m_stock, m_db), int(*pieces), box(Box::Quantity), m_boxes[int(Box::Amount)]);
    fillFromItem(texts);
    setFieldQuietly(Field::Message, texts.message);
    endTransfer();
}

void LabelForm::searchByBarcode()
{
    const std::optional<QString> code =
        m_dialogs.input(QStringLiteral("Arananan ürünün barkodu"), QStringLiteral("barkod"));
    if (!code)
        return;
    // locate() makes the found row the current one, which is the row transfer() reads.
    if (m_stock->locate(QStringLiteral("STOK_BARKOD"), *code, RecordList::Match::Exact))
        transfer();
    else
        m_dialogs.message(QStringLiteral("bulunamadı"));
    emit focusRequested(Focus::SearchByName);
}

void LabelForm::searchByName()
{
    const std::optional<QString> name =
        m_dialogs.input(QStringLiteral("Arananan ürünün adı"), QStringLiteral("ad"));
    if (!name)
        return;
    if (m_stock->locate(QStringLiteral("STK_ADI"), name->trimmed(), RecordList::Match::CaseInsensitive))
        transfer();
    else
        m_dialogs.message(QStringLiteral("bulunamadı"));
    emit focusRequested(Focus::SearchByName);
}

void LabelForm::manualEntry()
{
    clearItemFields();
    // With no item behind the label, print() records nothing in the list of changed prices.
    m_labelItem = 0;
    emit changed();
    emit focusRequested(Focus::BarcodeField);
}

// Leaves `batch` empty, which makes the layout repeat this one label over all columns and rows.
// The worked-out texts have no switch here since the settings decide on them.
LabelContent LabelForm::content() const
{
    LabelContent c;
    c.barcode = field(Field::Barcode);
    c.stockCode = field(Field::StockCode);
    c.name = field(Field::Name);
    c.price = field(Field::Price);
    c.message = field(Field::Message);
    c.grossPrice = field(Field::GrossPrice);
    c.unitPrice = field(Field::UnitPrice);
    c.priceDate = field(Field::PriceDate);
    c.origin = field(Field::Origin);
    c.printStockCode = printed(Field::StockCode);
    c.printName = printed(Field::Name);
    c.printPrice = printed(Field::Price);
    c.printMessage = printed(Field::Message);
    c.columns = m_columns;
    c.rows = m_rows;
    return c;
}

std::optional<ReportDocument> LabelForm::prepare()
{
    // The suffix goes into the field itself and is then emptied, so a preview followed by a print
    // gives "12 TL" and not "12 TL TL". It is set quietly because setField() would take it for a
    // typed price, drop the item and clear its worked-out texts.
    setFieldQuietly(Field::Price, field(Field::Price) + m_suffix);
    m_suffix.clear();
    emit changed();
    if (field(Field::Barcode).trimmed().isEmpty()) {
        m_dialogs.message(QStringLiteral("Barkod Değerini Giriniz..."));
        emit focusRequested(Focus::BarcodeField);
        return std::nullopt;
    }
    return laidOut(content());
}

std::optional<ReportDocument> LabelForm::laidOut(const LabelContent& content)
{
    // Read anew for each document, so changed settings apply to the next preview or print.
    const LabelSettingsFile::Read read = m_settings.read();
    if (!read.settings) {
        m_dialogs.error(read.error);
        return std::nullopt;
    }
    QStringList outside;
    ReportDocument document =
        LabelLayout::layout(*read.settings, content, &outside, QDateTime::currentDateTime());
    // Parts that do not fit are reported but do not stop the run; the document is returned all the
    // same.
    if (!outside.isEmpty()) {
        qCInfo(lcLabels, "label parts outside the page: %s", qPrintable(outside.join(u", ")));
        m_dialogs.message(QStringLiteral("Etikete sığmayan alanlar: %1").arg(outside.join(u", ")));
    }
    return document;
}

void LabelForm::preview()
{
    if (auto document = prepare())
        m_output.preview(*document);
}

bool LabelForm::print()
{
    auto document = prepare();
    if (!document || !m_output.print(*document))
        return false;
    if (m_labelItem == 0)
        return true;
    // The labels are already on paper, so a failure to record them is reported without turning the
    // result into false.
    guarded(m_dialogs, lcLabels, "recording the printed label",
            QStringLiteral(
                "Etiket basıldı, ama basıldığı kaydedilemedi; ürün fiyatı değişenler listesinde kalır.\n"),
            [&] { m_changedPrices.printedOne(m_labelItem, m_labelPrice, QDateTime::currentDateTime()); });
    readChanged();
    return true;
}

// Does not yield countedMode(), so printItem() never stops to ask for a count.
QString LabelForm::modeOf(const QString& saleType)
{
    if (saleType.trimmed() == QStringLiteral("KİLO"))
        return weighedMode();
    if (saleType.trimmed() == QStringLiteral("SAYIM"))
        return countMode();
    return databaseMode();
}

bool LabelForm::printItem(const QString& barcode)
{
    const auto row =
        m_db.queryOne(QStringLiteral("SELECT FIRST 1 SATISTURU FROM STOK WHERE STOK_BARKOD = ?"), {barcode});
    if (!row) {
        m_dialogs.message(QStringLiteral("Ürün kayıtlı değil: önce ürünü kaydedin, sonra etiketini basın."));
        return false;
    }
    setMode(modeOf(row->text(QStringLiteral("SATISTURU"))));
    // setMode() does nothing when the mode is unchanged, so an open list may predate the item just
    // saved and is refreshed. It can also be closed, if it was never opened or setMode() failed to
    // open it.
    if (!m_stock->isOpen())
        m_stock->open();
    else
        m_stock->refresh();
    if (!m_stock->locate(QStringLiteral("STOK_BARKOD"), barcode)) {
        m_dialogs.message(QStringLiteral("Ürün kayıtlı değil: önce ürünü kaydedin, sonra etiketini basın."));
        return false;
    }
    shown();
    // When weighed() refuses the code or the weight, the fields stay cleared; the empty barcode is
    // how that refusal is seen here.
    return !field(Field::Barcode).isEmpty() && print();
}

void LabelForm::readChanged()
{
    // Cleared first so that a failed read leaves an empty list and not the items of another mode.
    // changedItemsRead is emitted in either case.
    m_changed.clear();
    guarded(
        m_dialogs, lcLabels, "reading the changed prices",
        QStringLiteral("Fiyatı değişen ürünler okunamadı. Mağaza veritabanı bu sürümden eskiyse \"tezvan-db "
                       "upgrade\" ile güncelleyin; bağlantı koptuysa listeyi yenileyin.\n"),
        [&] { m_changed = m_changedPrices.items(saleTypeOf(m_mode)); });
    emit changedItemsRead();
}

void LabelForm::printChanged()
{
    readChanged(); // with the prices as they stand now
    if (m_changed.isEmpty()) {
        m_dialogs.message(QStringLiteral("Fiyatı değişen ürün yok: basılacak etiket kalmadı."));
        return;
    }
    const bool weighedLabels = m_mode == weighedMode(), countedLabels = m_mode == countedMode();
    // One weight or count, asked once, applies to every label of the batch.
    int amount = 0;
    QString amountText;
    if (weighedLabels) {
        amountText = box(Box::Weight);
        const std::optional<int> grams = typedGrams(amountText);
        if (!grams) {
            m_dialogs.message(typedNumberRule(TypedNumber::Grams), QStringLiteral("Agırlık"));
            return;
        }
        amount = *grams;
    } else if (countedLabels) {
        const auto count = askCount();
        if (!count)
            return;
        std::tie(amount, amountText) = *count;
    }
    // Supplies the column count and the print switches; once `batch` is filled, its texts and its
    // row count are no longer used.
    LabelContent c = content();
    QList<ChangedItem> made;
    QStringList refused;
    for (const ChangedItem& i : std::as_const(m_changed)) {
        const ItemFacts facts = factsOf(i);
        // The batch skips such an item and goes on, where a single transfer would stop. It is not
        // added to `made`, so it is not recorded as printed.
        if ((weighedLabels || countedLabels) && i.barcode.size() != 5) {
            refused << i.name;
            continue;
        }
        QString itemAmount;
        LabelTexts texts = weighedLabels   ? weighedLabel(facts, amount, amountText, itemAmount)
                           : countedLabels ? countedLabel(facts, amount, amountText, itemAmount)
                                           : plainLabel(facts, field(Field::Message));
        // Batch labels do not pass through prepare(), so each gets its suffix here and m_suffix is
        // left unspent.
        texts.price += QStringLiteral(" TL");
        c.batch << texts;
        made << i;
    }
    if (!refused.isEmpty())
        m_dialogs.message(QStringLiteral("Bu modda barkodu 5 haneli olmayan ürünlerin etiketi basılmadı, "
                                         "listede kalırlar: %1")
                              .arg(refused.join(u", ")));
    if (made.isEmpty())
        return;
    const auto document = laidOut(c);
    if (!document || !m_output.print(*document))
        return;
    // Records `made` and not m_changed, so that refused items remain due for a label.
    guarded(m_dialogs, lcLabels, "recording the printed labels",
            QStringLiteral("Etiketler basıldı, ama basıldıkları kaydedilemedi; ürünler listede kalır.\n"),
            [&] { m_changedPrices.printed(made, QDateTime::currentDateTime()); });
    readChanged();
}
