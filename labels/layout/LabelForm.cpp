#include "LabelForm.h"

#include "LabelCode.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/report/ReportOutput.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Numbers.h"
#include "labels/Logging.h"

namespace {

const QString allItems = QStringLiteral("select * from STOK  ORDER BY STK_ADI COLLATE PXW_TURK");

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
    if (text.trimmed().isEmpty() || parseInteger(text.trimmed()) == 0)
        return 0;
    if (const auto grams = readTyped(text, TypedNumber::Grams))
        return int(*grams);
    return std::nullopt;
}

} // namespace

LabelForm::LabelForm(Services s, QObject* parent)
    : QObject(parent), m_db(s.db), m_dialogs(s.dialogs), m_output(s.output), m_settings(std::move(s.settings))
{
    replaceList(allItems);
}

LabelForm::~LabelForm() = default;

void LabelForm::replaceList(const QString& sql)
{
    m_stock = std::make_unique<RecordList>(m_db, sql, QStringLiteral("STOK"), QStringLiteral("STK_IDN"));
    // Every other item gets the suffix once more: it was spent on the one before.
    connect(m_stock.get(), &RecordList::currentChanged, this, [this] { m_suffix = QStringLiteral(" TL"); });
}

void LabelForm::open()
{
    m_stock->open();
}

void LabelForm::setFieldQuietly(Field f, const QString& text)
{
    m_fields[int(f)] = text;
}

void LabelForm::setField(Field f, const QString& text)
{
    if (m_fields[int(f)] == text)
        return;
    m_fields[int(f)] = text;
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
    if (f == Field::Barcode || m_printed[int(f)] == on)
        return;
    m_printed[int(f)] = on;
    emit changed();
}

void LabelForm::setColumns(int n)
{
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
    m_mode = text;
    const QString sql = queryOf(text);
    if (!sql.isEmpty()) {
        try {
            replaceList(sql);
            emit stockListReplaced(m_stock.get());
            m_stock->open();
        } catch (const DatabaseError& e) {
            m_dialogs.error(e.text());
        }
    }
    emit changed();
}

void LabelForm::clearItemFields()
{
    for (Field f : {Field::Barcode, Field::StockCode, Field::Name, Field::Price})
        setFieldQuietly(f, {});
}

QString LabelForm::salePriceText() const
{
    const QVariant v = m_stock->value(QStringLiteral("STK_SATIS"));
    return v.isNull() ? QString() : formatNumber(v.toDouble());
}

double LabelForm::salePrice() const
{
    return numberOrZero(salePriceText());
}

void LabelForm::fillFromItem(const QString& barcode, const QString& priceText)
{
    setFieldQuietly(Field::Barcode, barcode);
    setFieldQuietly(Field::Name, m_stock->text(QStringLiteral("STK_ADI")));
    setFieldQuietly(Field::StockCode, m_stock->text(QStringLiteral("STOK_NUM")));
    setFieldQuietly(Field::Price, priceText);
}

void LabelForm::endTransfer()
{
    for (Box b : {Box::Prefix, Box::Weight, Box::Amount})
        m_boxes[int(b)].clear();
    emit changed();
    emit focusRequested(Focus::Preview);
}

void LabelForm::shown()
{
    clearItemFields();
    m_suffix = QStringLiteral("  TL");
    transfer();
}

void LabelForm::transfer()
{
    if (m_mode == weighedMode())
        weighed();
    else if (m_mode == countedMode())
        counted();
    else {
        clearItemFields();
        fillFromItem(m_stock->text(QStringLiteral("STOK_BARKOD")), salePriceText());
        endTransfer();
    }
}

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
    const std::optional<int> grams = typedGrams(weightText);
    if (!grams) {
        m_dialogs.message(typedNumberRule(TypedNumber::Grams), QStringLiteral("Agırlık"));
        emit changed();
        return;
    }
    m_boxes[int(Box::Prefix)] = QStringLiteral("27");
    const QString priceText = salePriceText();
    fillFromItem(LabelCode::withCheckDigit(LabelCode::weighedBody(code, *grams)),
                 QStringLiteral("Fiyatı ") + priceText);
    const QString amount = formatNumber(*grams * salePrice() / 1000);
    m_boxes[int(Box::Amount)] = amount;
    setFieldQuietly(Field::Message, QStringLiteral("Tutar ") + amount + QStringLiteral(" Tl ") +
                                        QStringLiteral(" Çeker  ") + weightText + QStringLiteral(" Gr"));
    endTransfer();
}

void LabelForm::counted()
{
    const std::optional<QString> answer =
        m_dialogs.input(QStringLiteral("Adet Giriniz"), QStringLiteral("Adet"));
    if (!answer)
        return;
    const std::optional<double> pieces = readTyped(*answer, TypedNumber::WholePieces);
    if (!pieces) {
        m_dialogs.message(typedNumberRule(TypedNumber::WholePieces), QStringLiteral("Adet"));
        return;
    }
    m_boxes[int(Box::Quantity)] = answer->trimmed();
    clearItemFields();
    const QString code = m_stock->text(QStringLiteral("STOK_BARKOD"));
    if (!codeHasFiveCharacters(
            code, QStringLiteral("Sayılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden Uzun Olamaz"),
            QStringLiteral("Sayılı Ürün Modundaki Ürünlerin Barkodu 5 Haneden KISA Olamaz")))
        return;
    const QString body = LabelCode::countedBody(code, int(*pieces));
    m_dialogs.message(body);
    fillFromItem(LabelCode::withCheckDigit(body), QStringLiteral("Fiyatı ") + salePriceText());
    const QString amount = formatNumber(*pieces * salePrice());
    m_boxes[int(Box::Amount)] = amount;
    setFieldQuietly(Field::Message, QStringLiteral("Tutar ") + amount + QStringLiteral(" Tl ") +
                                        QStringLiteral(" Adet  ") + box(Box::Quantity));
    endTransfer();
}

void LabelForm::searchByBarcode()
{
    const std::optional<QString> code =
        m_dialogs.input(QStringLiteral("Arananan ürünün barkodu"), QStringLiteral("barkod"));
    if (!code)
        return;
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
    emit changed();
    emit focusRequested(Focus::BarcodeField);
}

LabelContent LabelForm::content() const
{
    LabelContent c;
    c.barcode = field(Field::Barcode);
    c.stockCode = field(Field::StockCode);
    c.name = field(Field::Name);
    c.price = field(Field::Price);
    c.message = field(Field::Message);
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
    setFieldQuietly(Field::Price, field(Field::Price) + m_suffix);
    m_suffix.clear();
    emit changed();
    if (field(Field::Barcode).trimmed().isEmpty()) {
        m_dialogs.message(QStringLiteral("Barkod Değerini Giriniz..."));
        emit focusRequested(Focus::BarcodeField);
        return std::nullopt;
    }
    const LabelSettingsFile::Read read = m_settings.read();
    if (!read.settings) {
        m_dialogs.error(read.error);
        return std::nullopt;
    }
    QStringList outside;
    ReportDocument document =
        LabelLayout::layout(*read.settings, content(), &outside, QDateTime::currentDateTime());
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

void LabelForm::print()
{
    if (auto document = prepare())
        m_output.print(*document);
}
