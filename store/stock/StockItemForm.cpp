/*
 * Drives the form on which one stock item is browsed, edited or entered. The texts live in
 * m_fields; saving checks them, turns them into StockItemFields and hands them to m_catalog, while
 * signals tell the window what to show and where to put the focus. m_id is 0 while no stored item
 * is shown, and m_onHandRead must belong to the same reading as the fields, because update() moves
 * the level by the difference. show() always returns to Browsing, so another mode has to be set
 * after it. The operations on the whole stock and the picture keys are started from here too.
 */
#include "StockItemForm.h"

#include "Logging.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/NetQuantity.h"
#include "common/ui/Numbers.h"
#include "store/users/ManagerPassword.h"

#include <QDir>
#include <QRegularExpression>
#include <limits>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString saleTypePieces = u"ADET"_s;

// Null gives an empty text rather than 0, and a fraction is cut off: 12.7 shows as "12".
QString wholeText(const Row& r, const QString& column)
{
    return r.isNull(column) ? QString() : QString::number(qint64(r.number(column)));
}

QString numberText(const Row& r, const QString& column)
{
    return r.isNull(column) ? QString() : formatNumber(r.number(column));
}

// The number is kept as a double, in the form in which update() compares levels. Once checkEntry()
// has passed, only an empty field still gives null.
QVariant wholeOrNull(const QString& text)
{
    const auto n = parseInteger(text);
    return n ? QVariant(double(*n)) : QVariant();
}

} // namespace

StockItemForm::StockItemForm(Database& db, Dialogs& dialogs, const Clock& clock, QString pictureFolder,
                             QObject* parent)
    : QObject(parent), m_db(db), m_dialogs(dialogs), m_clock(clock),
      m_pictureFolder(std::move(pictureFolder)), m_catalog(db)
{
}

// The list is indexed by Field, so its order must be that of the enumerators; a field added in the
// middle needs its caption at the same place.
QString StockItemForm::caption(Field f)
{
    static const std::array<QString, fieldCount> captions = {
        u"ÜRÜN BARKODU"_s, u"ÜRÜN ADI"_s,     u"ALIŞ FİYATI"_s,   u"SATIŞ FİYATI 1"_s,  u"SATIŞ FİYATI 2"_s,
        u"SATIŞ TÜRÜ"_s,   u"MİNİMUM STOK"_s, u"MAKSİMUM STOK"_s, u"KOLİDE ADETGRAM"_s, u"STOK MEVCUT"_s,
        u"KDV"_s,          u"Stok Grubu"_s,   u"NET MİKTAR"_s,    u"MENŞEİ"_s};
    return captions[f];
}

bool StockItemForm::digitsOnly(Field f)
{
    return f == MinStock || f == MaxStock || f == PerCase || f == OnHand || f == Vat;
}

// The widths come from the schema, so the form's limits follow the columns. 0 means that no length
// is set here, and fieldAccepted() asks only for the four fields that have one.
int StockItemForm::maxLength(Field f)
{
    switch (f) {
    case Barcode:
        return storeSchema().width(u"STOK"_s, u"STOK_BARKOD"_s);
    case Name:
        return storeSchema().width(u"STOK"_s, u"STK_ADI"_s);
    case Group:
        return storeSchema().width(u"STOK"_s, u"STK_GRUBU"_s);
    case Origin:
        return storeSchema().width(u"STOK"_s, u"MENSEI"_s);
    default:
        return 0;
    }
}

void StockItemForm::open()
{
    m_count = m_catalog.count();
    emit countChanged(m_count);
    reread();
    emit focusTarget(Target::NewEditButton);
}

// The count is read when the window opens, as counting a large store costs a pass over it, and then
// follows what this window saves and deletes.
void StockItemForm::reread()
{
    emit stockReread();
}

void StockItemForm::setMode(Mode m, bool saveVisible, bool groupVisible)
{
    m_mode = m;
    m_saveVisible = saveVisible;
    m_groupVisible = groupVisible;
    emit stateChanged();
}

// An id that finds no row leaves an empty form with m_id 0; show(0) is used for just that after a
// deletion. Text typed but not saved is lost.
void StockItemForm::show(int id)
{
    // Every column: a store not yet given the label's columns still shows its items.
    const auto r = m_db.queryOne(u"SELECT * FROM STOK WHERE STK_IDN = ?"_s, {id});
    // Cleared before the row is read, so that a column the table lacks leaves an empty field and
    // not the previous item's text.
    m_fields = {};
    m_id = 0;
    if (r) {
        m_id = id;
        m_fields[Barcode] = r->text(u"STOK_BARKOD"_s).trimmed();
        m_fields[Name] = r->text(u"STK_ADI"_s);
        m_fields[Purchase] = numberText(*r, u"STK_ALIS"_s);
        m_fields[Sale1] = numberText(*r, u"STK_SATIS"_s);
        m_fields[Sale2] = numberText(*r, u"STKSATIS2"_s);
        m_fields[SaleType] = r->text(u"SATISTURU"_s).trimmed();
        m_fields[MinStock] = wholeText(*r, u"MINSTOK"_s);
        m_fields[MaxStock] = wholeText(*r, u"MAXSTOK"_s);
        m_fields[PerCase] = wholeText(*r, u"KOLIDEADGR"_s);
        m_fields[OnHand] = wholeText(*r, u"STOK_MEVCUTU"_s);
        m_fields[Vat] = wholeText(*r, u"KDV"_s);
        m_fields[Group] = r->text(u"STK_GRUBU"_s);
        if (r->has(u"MENSEI"_s))
            m_fields[Origin] = r->text(u"MENSEI"_s);
        if (r->has(u"NETMIKTAR"_s) && r->has(u"NETBIRIM"_s))
            if (const auto net = NetQuantity::stored(r->number(u"NETMIKTAR"_s), r->text(u"NETBIRIM"_s)))
                m_fields[NetAmount] = net->text();
    }
    // Taken from the text shown, not from the row: a stored 12.7 shows as "12", and an untouched
    // field must compare equal on saving, or the level would move by -0.7.
    m_onHandRead = wholeOrNull(m_fields[OnHand].trimmed());
    setMode(Mode::Browsing, false, false);
    emit fieldsChanged();
}

// The name is read from the table again, since the field may hold an unsaved change and the list
// is ordered by the stored name. An item deleted meanwhile leaves no position, which leads to the
// first item. Past either end nothing is found and the form stays as it is.
void StockItemForm::navigate(StockCatalog::Step step)
{
    std::optional<StockCatalog::ListKey> at;
    if (m_id)
        if (const auto r = m_db.queryOne(u"SELECT STK_ADI FROM STOK WHERE STK_IDN = ?"_s, {m_id}))
            at = StockCatalog::ListKey{r->text(u"STK_ADI"_s), m_id};
    if (const auto id = m_catalog.step(step, at))
        show(*id);
    else if (!m_id)
        show(0);
}

void StockItemForm::refresh()
{
    reread();
    show(m_id);
}

void StockItemForm::setField(Field f, const QString& text)
{
    m_fields[f] = text;
}

// show() has to come first, because it sets the mode back to Browsing.
void StockItemForm::edit(int id)
{
    show(id);
    setMode(Mode::Editing, true, false);
    emit focusField(Name);
}

// m_onHandRead keeps its old value here; insert() stores the typed level itself and needs no
// starting level.
void StockItemForm::insertNew(const QString& barcode)
{
    m_fields = {};
    m_fields[Barcode] = barcode;
    m_id = 0;
    emit fieldsChanged();
    setMode(Mode::Inserting, true, true);
    emit focusField(Name);
}

// A code that is already stored opens that item for editing, so one code never starts a second
// entry. Cancelling the dialog counts as an empty code and does nothing.
void StockItemForm::startNewOrEdit()
{
    const QString code = m_dialogs.input(u"Barkod Girisi"_s, u"barkod"_s).value_or(QString());
    if (code.isEmpty())
        return;
    if (code.size() > maxLength(Barcode)) {
        m_dialogs.message(u"Ürün barkodu en çok %1 karakter olabilir"_s.arg(maxLength(Barcode)));
        return;
    }
    if (const auto id = m_catalog.idByBarcode(code)) {
        m_dialogs.message(u"Bu ürün kayıtlı yanlızca düzeltme yapabilirsiniz aynı barkodla iki farklı ürün "
                          "girilemez\n düzeltme işleminde sonra kaydet tuşuyla kayıt işlemini bitirin"_s);
        edit(*id);
        return;
    }
    insertNew(code);
}

// Only the barcode, the name, the first two prices and the sale type are required; the others pass
// at once. Spaces alone count as empty. A refusal sends the focus back to the field, and for the
// sale type also opens its list.
bool StockItemForm::requiredFilled(Field f)
{
    QString text;
    switch (f) {
    case Barcode:
        text = u"ürün barkodunu bos gecemezsiniz"_s;
        break;
    case Name:
        text = u"Ürün Adını Bos Gecemezsiniz lütfen ürün adını girin enter tuşuyla ilerleyin"_s;
        break;
    case Purchase:
        text = u"Alıs Fiyatını Bos Gecemezsiniz lütfen alış fiyatını girin ve enter tuşuya ilerleyin"_s;
        break;
    case Sale1:
        text = u"Satıs Fiyatını  bos gecemezsiniz lütfen satış fiyatını girin enter tuşuyla ilerleyin"_s;
        break;
    case SaleType:
        if (!m_fields[f].trimmed().isEmpty())
            return true;
        m_dialogs.message(
            u" Teraziyle tartılıp satılan ürnler için kilo diger tüm ürünler için adet seçin değer "
            "girmediniz deger girmeniz için tekrar yönlendiriliyorsunuz seçtiniz değerin üzerine "
            "tıklayın"_s);
        emit focusField(SaleType);
        emit openSaleTypeList();
        return false;
    default:
        return true;
    }
    if (!m_fields[f].trimmed().isEmpty())
        return true;
    m_dialogs.message(text);
    emit focusField(f);
    return false;
}

// False means that the field must not be left: a message was shown and the focus sent where the
// user has to continue. The group is the last stop, so leaving it saves the item, and the answer
// is then that of saveItem().
bool StockItemForm::leaveField(Field f)
{
    if (m_mode == Mode::Browsing)
        return true;
    if (!requiredFilled(f) || !fieldAccepted(f))
        return false;
    if (f == Group)
        return saveItem(SaveTrigger::GroupLeft);
    // Origin stands last in the order of the captions and has no f + 1; from there the way leads
    // back to the group.
    emit focusField(f == Origin ? Group : Field(f + 1));
    return true;
}

bool StockItemForm::fieldAccepted(Field f)
{
    const QString text = m_fields[f].trimmed();
    QString refusal;
    switch (f) {
    case Barcode:
    case Name:
    case Group:
    case Origin:
        // Measured before trimming, because the barcode, the name and the group are saved with the
        // spaces that were typed.
        if (m_fields[f].size() > maxLength(f))
            refusal = u"%1 en çok %2 karakter olabilir"_s.arg(caption(f)).arg(maxLength(f));
        break;
    case Purchase:
    case Sale1:
    case Sale2:
        // The second sale price is the one price that may stay blank; it is then saved as null.
        if (!(f == Sale2 && text.isEmpty()) && !readTyped(text, TypedNumber::Money))
            refusal = caption(f) + u": "_s + typedNumberRule(TypedNumber::Money);
        break;
    case MinStock:
    case MaxStock:
    case PerCase:
    case OnHand:
        if (!text.isEmpty() && !parseInteger(text)) {
            // A whole number the column cannot hold is told its range, not that it is no whole number.
            static const QRegularExpression whole(u"^[-+]?[0-9]+$"_s);
            // "12a" and "1,5" are told that only whole numbers fit, "-3000000000" gets the lower
            // limit -2147483648 and "3000000000" the upper limit 2147483647.
            if (!whole.match(text).hasMatch())
                refusal = u"%1 yalnızca tam sayı olabilir"_s.arg(caption(f));
            else if (text.startsWith(u'-'))
                refusal = u"%1 en az %2 olabilir"_s.arg(caption(f)).arg(std::numeric_limits<int>::min());
            else
                refusal = u"%1 en çok %2 olabilir"_s.arg(caption(f)).arg(std::numeric_limits<int>::max());
        }
        break;
    case NetAmount:
        if (!text.isEmpty() && !NetQuantity::read(text))
            refusal = u"%1: bir parçanın içindekini sayı ve birimle yazın, örneğin 500 G, 1,5 LT, 10 ADET "
                      "(birim G, KG, ML, LT ya da ADET; miktar 0'dan büyük, en çok 99999)"_s.arg(caption(f));
        break;
    default:
        break;
    }
    if (refusal.isEmpty())
        return true;
    m_dialogs.message(refusal);
    emit focusField(f);
    return false;
}

// Lengths come first, then the required fields, then the numbers, and the first refusal ends the
// check, so the user sees one message at a time. saveItem() dereferences both required prices
// without a test of its own, so Purchase and Sale1 must stay in the last list.
bool StockItemForm::checkEntry()
{
    for (const Field f : {Barcode, Name, Group, Origin})
        if (!fieldAccepted(f))
            return false;
    for (const Field f : {Barcode, Name, Sale1})
        if (!requiredFilled(f))
            return false;
    for (const Field f : {Purchase, Sale1, Sale2, MinStock, MaxStock, PerCase, OnHand, NetAmount})
        if (!fieldAccepted(f))
            return false;
    return true;
}

// Both the save button and leaving the group field end here. The result is true when the item was
// saved or there was nothing to save, and false when the entry stays open or the item is gone.
// After a save the user may go straight on to the next barcode.
bool StockItemForm::saveItem(SaveTrigger trigger)
{
    if (m_mode == Mode::Browsing)
        return true;
    if (trigger == SaveTrigger::Button) {
        if (m_fields[Purchase].trimmed().isEmpty()) {
            m_dialogs.message(u"alış fiyatını bos gecemezsiniz"_s);
            emit focusField(Purchase);
            return false;
        }
        // Saving by the button fills in pieces as the sale type instead of sending the user back
        // to it. An empty VAT becomes "0" here as well, and fieldsChanged() shows both before the
        // checks run.
        if (m_fields[SaleType].trimmed().isEmpty()) {
            m_fields[SaleType] = saleTypePieces;
            if (m_fields[Vat].trimmed().isEmpty())
                m_fields[Vat] = u"0"_s;
            emit fieldsChanged();
        }
    }
    if (!checkEntry())
        return false;
    // The button disappears while leaving the group saves the item; the error path below brings it
    // back for another try.
    if (trigger == SaveTrigger::GroupLeft) {
        m_saveVisible = false;
        emit stateChanged();
    }

    StockItemFields f;
    f.barcode = m_fields[Barcode];
    f.name = m_fields[Name];
    f.purchasePrice = *readTyped(m_fields[Purchase], TypedNumber::Money);
    f.salePrice1 = *readTyped(m_fields[Sale1], TypedNumber::Money);
    if (const auto p2 = readTyped(m_fields[Sale2], TypedNumber::Money))
        f.salePrice2 = *p2;
    f.saleType = m_fields[SaleType].trimmed();
    f.minStock = wholeOrNull(m_fields[MinStock].trimmed());
    f.maxStock = wholeOrNull(m_fields[MaxStock].trimmed());
    f.perCase = wholeOrNull(m_fields[PerCase].trimmed());
    f.onHand = wholeOrNull(m_fields[OnHand].trimmed());
    f.vat = integerOrZero(m_fields[Vat].trimmed());
    f.group = m_fields[Group];
    f.origin = m_fields[Origin].trimmed();
    // A blank net quantity leaves both the amount and the unit unset. One that can be read is
    // written back to the field in its standard form.
    if (const auto net = NetQuantity::read(m_fields[NetAmount])) {
        f.netAmount = net->amount;
        f.netUnit = net->unit;
        m_fields[NetAmount] = net->text();
    }
    m_fields[Vat] = QString::number(f.vat);

    try {
        if (m_mode == Mode::Inserting) {
            // m_id is assigned only when insert() returns. After a refusal it is still 0 and the
            // mode still Inserting, so the next try inserts again.
            m_id = m_catalog.insert(f, {m_clock.now(), m_user});
            emit countChanged(++m_count);
        } else if (!m_catalog.update(m_id, f, m_onHandRead, {m_clock.now(), m_user})) {
            // The item was deleted while it was open. The form is emptied, as there is no longer a
            // row to which the typed values could go.
            m_dialogs.message(u"Stok Bulunamadı"_s);
            show(0);
            reread();
            emit focusTarget(Target::NewEditButton);
            return false;
        }
    } catch (const DatabaseError& e) {
        // The unique code index refuses a code another till stored (or is storing) meanwhile.
        if (e.sqlState() == u"23000"_s || e.sqlState() == u"40001"_s) {
            logDatabaseError(lcStock, "saving the item", e);
            m_dialogs.error(u"BU ÜRÜN ZATEN KAYITLI YANLIZCA DÜZELTME YABABİLİRSİNİZ "_s);
        } else if (e.sqlState() == u"42S22"_s || e.sqlState() == u"42S02"_s) {
            // 42S22 is a missing column and 42S02 a missing table, as when the store has no
            // FIYATGECMISI. No correction of the fields would help, so the message speaks of the
            // database instead.
            logDatabaseError(lcStock, "saving the item", e);
            m_dialogs.error(u"Ürün kaydedilmedi: mağaza veritabanı bu sürümden eski. Kasaları kapatıp "
                            "\"tezvan-db upgrade\" ile güncelleyin, sonra yeniden kaydedin.\n"_s +
                            e.text());
        } else {
            showDatabaseError(m_dialogs, lcStock, "saving the item", e);
        }
        // The fields and the mode stay as they were, so that the user can correct the entry and
        // save again.
        m_saveVisible = true;
        emit stateChanged();
        return false;
    }
    // The level just saved is the new starting point. With the old one kept, saving the same text
    // again would add the same difference a second time.
    m_onHandRead = f.onHand;
    emit fieldsChanged();

    // Only a warning: the item is already stored by now, and a price below cost does not prevent
    // that.
    if (f.salePrice1 < f.purchasePrice)
        m_dialogs.message(
            u"Alış fiyatı satış fiyatından daha yüksek  bilerek girmediyseniz lütfen düzeltin"_s);
    reread();
    const int saved = m_id;
    // Each way out from here ends in show(), edit() or insertNew(), which set the mode anew;
    // without one of them the form would still be in the mode of the finished save.
    if (!m_dialogs.confirm(u"Yeni Kayıt Girecekmisiniz"_s, u"DİKKAT"_s)) {
        show(saved);
        emit focusTarget(Target::NewEditButton);
        return true;
    }
    const QString next = m_dialogs.input(u"barkod girisi"_s, u"barkod"_s).value_or(QString());
    if (next.isEmpty()) {
        show(saved);
        emit focusTarget(Target::NewEditButton);
        return true;
    }
    if (next.size() > maxLength(Barcode)) {
        show(saved);
        m_dialogs.message(u"%1 en çok %2 karakter olabilir"_s.arg(caption(Barcode)).arg(maxLength(Barcode)));
        emit focusTarget(Target::NewEditButton);
        return true;
    }
    if (const auto id = m_catalog.idByBarcode(next)) {
        m_dialogs.message(u"BU ÜRÜN ZATEN KAYITLI YANLIZCA DÜZELTME YABABİLİRSİNİZ "_s);
        edit(*id);
        return true;
    }
    insertNew(next);
    return true;
}

void StockItemForm::save()
{
    saveItem(SaveTrigger::Button);
}

// A stored item is read again, which drops the changes; a new entry has no row to return to and is
// emptied.
void StockItemForm::cancel()
{
    if (m_id)
        show(m_id);
    else {
        m_fields = {};
        emit fieldsChanged();
        setMode(Mode::Browsing, false, false);
    }
}

void StockItemForm::deleteCurrent()
{
    if (!m_id)
        return;
    // When the deletion fails, the count and the item shown stay as they were.
    if (!guarded(m_dialogs, lcStock, "deleting the item", [&] { m_catalog.remove(m_id); }))
        return;
    emit countChanged(--m_count);
    show(0);
    reread();
}

bool StockItemForm::managerAllows()
{
    return ManagerPassword::check(m_dialogs, ManagerPassword::read(m_db));
}

void StockItemForm::deleteAll()
{
    if (!managerAllows())
        return;
    // The recount stands inside the guarded call because it queries the database too. removeAll()
    // has committed by then, so a failing count does not bring the items back.
    if (!guarded(m_dialogs, lcStock, "deleting every item", [&] {
            m_catalog.removeAll([this](int done, int total) { emit progress(done, total); });
            m_count = m_catalog.count(); // what another till added meanwhile
        }))
        return;
    emit countChanged(m_count);
    show(0);
    reread();
}

void StockItemForm::resetLevels()
{
    m_dialogs.message(u"program birsüre çevap vermeyecek \nişlemin bittigi size bildirilecek"_s);
    // The password is asked only after the question was confirmed. Refusing either one changes
    // nothing and moves the focus to the close button.
    if (!m_dialogs.confirmDelete(u" DİKKATTÜM STOKMEVCUTU SAYILARI SIFIRLANACAK !!!!!!!!!"_s,
                                 u"TÜM STOKMEVCUTU SAYILARI SIFIRLANACAK"_s) ||
        !managerAllows()) {
        emit focusTarget(Target::CloseButton);
        return;
    }
    if (!guarded(m_dialogs, lcStock, "zeroing every level",
                 [&] { m_catalog.resetLevels([this](int done, int total) { emit progress(done, total); }); }))
        return;
    // The open item is read again so that its level and m_onHandRead are both up to date. With the
    // old ones, the next save would work out its difference from a level that is no longer stored.
    if (m_id)
        show(m_id);
    reread();
    m_dialogs.message(u"işlem bitti"_s);
}

void StockItemForm::resetNegatives()
{
    if (!m_dialogs.confirmDelete(u" DİKKAT TÜM  EKSİ STOK MEVCUTU SAYILARI SIFIRLANACAK !!!!!!!!!"_s,
                                 u"TÜM STOKMEVCUTU SAYILARI SIFIRLANACAK"_s) ||
        !managerAllows()) {
        emit focusTarget(Target::CloseButton);
        return;
    }
    std::optional<int> stop;
    if (!guarded(m_dialogs, lcStock, "zeroing the negative levels",
                 [&] { stop = m_catalog.resetNegativesUntilBelowCost(); }))
        return;
    reread();
    // No stop means that all negative levels were cleared. Otherwise the item sold below cost is
    // opened for correction, and the negative levels after it remain until the operation is run
    // again.
    if (!stop) {
        if (m_id)
            show(m_id);
        return;
    }
    m_dialogs.message(u"Alış fiyatı satış fiyatından daha yüksek düzeltin"_s);
    edit(*stop);
}

// A value of 0 gives an empty text, not "0".
void StockItemForm::computeValue()
{
    m_value = formatStockValue(m_catalog.value());
    emit valueChanged(m_value);
    emit focusTarget(Target::NewEditButton);
}

// Keys run from 1 to 43, so "1" and "43" pass while "0" and "44" are refused. A blank text gets
// its own message and moves the focus.
std::optional<int> StockItemForm::keyNumberFrom(const QString& text)
{
    if (text.isEmpty()) {
        m_dialogs.message(u"tuş noyu boş geçemezsiniz"_s);
        emit focusTarget(Target::NewEditButton);
        return std::nullopt;
    }
    const int key = integerOrZero(text.trimmed());
    if (key < 1 || key > 43) {
        m_dialogs.message(u" hızlısatış tuşlarına ait  barkodlar 1 ile 43 arasıdır kullanamazsınız!"_s);
        return std::nullopt;
    }
    return key;
}

void StockItemForm::assignPictureKey()
{
    // The typed number is kept in m_keyNumber because pictureStep() reads the key from there.
    m_keyNumber = m_dialogs.input(u"hızlı satış tuşu no gir"_s, u"tuş no"_s).value_or(QString());
    emit keyNumberChanged(m_keyNumber);
    const auto key = keyNumberFrom(m_keyNumber);
    if (!key)
        return;
    const QString name = m_dialogs.input(u"hızlı satış tuşu ismi "_s, u"isim"_s).value_or(QString());
    const QString code = m_dialogs.input(u"barkod no gir"_s, u"barkod"_s).value_or(QString());
    // Both texts are checked before anything is written, so a barcode that is too long does not
    // leave the key with only its new name.
    for (const auto& [text, column, caption] : {std::tuple{name, u"TUSISMI"_s, u"hızlı satış tuşu ismi"_s},
                                                std::tuple{code, u"TBARKOD"_s, u"barkod no gir"_s}}) {
        if (const QString refusal = tooLongForColumn(text, u"HTUS"_s, column, caption); !refusal.isEmpty()) {
            m_dialogs.message(refusal);
            return;
        }
    }
    if (!guarded(m_dialogs, lcStock, "naming a picture key", [&] {
            // A missing key row is written, so that every key 1 to 43 can be given an item.
            m_db.execute(
                u"UPDATE OR INSERT INTO HTUS (TUSNO, TUSISMI, TBARKOD) VALUES (?, ?, ?) MATCHING (TUSNO)"_s,
                {*key, name, code});
            m_db.commit();
        }))
        return;
    emit pictureKeyNamed(*key, name);
    // Without a barcode the key keeps its name, which is already committed, and no picture is
    // asked for.
    if (code.isEmpty()) {
        emit focusTarget(Target::PictureKeyButton);
        return;
    }
    m_dialogs.message(u"şimdi hızlı satış tuşuna resim girilicek "_s);
    pictureStep();
}

// The picture is stored by a plain UPDATE, which needs the key's row to exist; assignPictureKey()
// writes that row first. Giving up here leaves the name and barcode in place.
void StockItemForm::pictureStep()
{
    const auto key = keyNumberFrom(m_keyNumber);
    if (!key)
        return;
    const QString file =
        m_dialogs.openFile(u"Resim"_s, m_pictureFolder, u"Resimler (*.bmp *.jpg *.jpeg *.png)"_s)
            .value_or(QString());
    if (file.isEmpty()) {
        m_dialogs.message(u"Geçerli bir resim dosyası seçmediniz. işlem iptal edilecek"_s);
        return;
    }
    // Converted before the length is checked, since this form of the path is the one stored.
    const QString path = QDir::toNativeSeparators(file);
    // A cut path would name another file, or none.
    const int width = storeSchema().width(u"HTUS"_s, u"VERIYOLU"_s);
    if (path.size() > width) {
        m_dialogs.message(
            u"Resim dosyasının yolu en çok %1 karakter olabilir. işlem iptal edilecek"_s.arg(width));
        return;
    }
    m_dialogs.message(path);
    if (!guarded(m_dialogs, lcStock, "giving a picture key its picture", [&] {
            m_db.execute(u"UPDATE HTUS SET VERIYOLU = ? WHERE TUSNO = ?"_s, {path, *key});
            m_db.commit();
        }))
        return;
    emit pictureKeyPicture(*key, path);
}
