/*
 * Holds the two sales screens as plain data: each factory starts from the defaults in the header,
 * sets what differs and returns the finished profile by value. Small helpers build the key rows.
 * SaleScreen::functionKey() looks a key up here and acts on its row; a Complete row leads by its
 * kind to a completion, whose wording and signs sit in the records. A kind named by a key
 * therefore needs a record in the same profile, since record() has no answer for a missing one.
 */
#include "SaleProfile.h"

#include <Qt>

namespace {

using Does = SaleKey::Does;
using Kind = CompletionKind;

// The mode is stored with the refusal because functionKey() uses them together: F9 of the sales
// screen pressed in Sale mode meets GoodsIn here, so the text is shown and nothing is completed.
SaleKey completes(int key, Kind kind, SaleMode mode, const QString& refusal)
{
    SaleKey k;
    k.key = key;
    k.does = Does::Complete;
    k.kind = kind;
    k.mode = mode;
    k.refusal = refusal;
    return k;
}

SaleKey opens(int key, SalePanel panel, SaleMode mode, const QString& refusal)
{
    SaleKey k;
    k.key = key;
    k.does = Does::Panel;
    k.panel = panel;
    k.mode = mode;
    k.refusal = refusal;
    return k;
}

// Carries neither mode nor refusal: functionKey() acts on OtherScreen before it looks at the lines
// or the mode, so the switch works with an empty receipt too.
SaleKey switches(int key)
{
    SaleKey k;
    k.key = key;
    k.does = Does::OtherScreen;
    return k;
}

// Relies on does starting as Refuse and on mode staying empty, so the text comes in both modes,
// where an unlisted key would be ignored without a word.
SaleKey refuses(int key, const QString& refusal)
{
    SaleKey k;
    k.key = key;
    k.refusal = refusal;
    return k;
}

// Built during program start, so a profile must not be made from a static initialiser in another
// source file: these texts could still be empty then.
const QString saleOnly = QStringLiteral("bu tusu yanlızca satista kullanabilirsiniz");
const QString newReceipt = QStringLiteral("Yeni Fis Acılacak, Eminmisiniz");

} // namespace

// The first row with the key wins. The pointer goes into the profile's own list and is good while
// that list is unchanged; nullptr means the screen has no use for the key, as with F3 in quick
// sale.
const SaleKey* SaleProfile::key(int qtKey) const
{
    for (const SaleKey& k : keys)
        if (k.key == qtKey)
            return &k;
    return nullptr;
}

const SaleRecord& SaleProfile::record(CompletionKind kind) const
{
    for (const SaleRecord& r : records)
        if (r.kind == kind)
            return r;
    // Reaching this is undefined behaviour, not an error return: the quick sale has no Mixed or
    // GoodsIn record, so it must not be asked for either.
    Q_UNREACHABLE();
}

// There is no default case, so that a compiler can warn when a route is added without marks.
// WeighedLater leaves the switch for the last return, which gives the function a value on every
// path.
const JournalMarks& SaleProfile::marks(LineRoute route) const
{
    switch (route) {
    case LineRoute::Piece:
        return piece;
    case LineRoute::Scale:
        return scale;
    case LineRoute::Label:
        return label;
    case LineRoute::WeighedFirst:
        return weighedFirst;
    case LineRoute::WeighedLater:
        break;
    }
    return weighedLater;
}

// The records are filled by position, so a new field in the middle of SaleRecord shifts the values
// after it. Cash has an empty question and completes unasked; own use, return and goods in carry
// the sign -1, so a VAT of 18 is stored as -18. The line-entry switches keep the header's
// defaults.
SaleProfile SaleProfile::salesScreen()
{
    SaleProfile p;
    p.linesTable = QStringLiteral("GECICI");
    p.linesGenerator = QStringLiteral("GECICI_GSC_IDN_GEN");
    p.keys = {
        switches(Qt::Key_F2),
        completes(Qt::Key_F8, Kind::Cash, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F7, Kind::Card, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F11, Kind::Mixed, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F5, Kind::OwnUse, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F4, Kind::Return, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F9, Kind::GoodsIn, SaleMode::GoodsIn,
                  QStringLiteral("bu tusu yanlızca mal girişinde kullanabilirsiniz")),
        opens(Qt::Key_F6, SalePanel::AccountSale, SaleMode::Sale, saleOnly),
        opens(Qt::Key_F3, SalePanel::AccountReturn, SaleMode::Sale, saleOnly),
        opens(Qt::Key_F10, SalePanel::SupplierPurchase, SaleMode::GoodsIn,
              QStringLiteral("bu tusu yanlızca  mal giriste kullanabilirsiniz  islem sekli giris olmalı")),
    };
    // clang-format off
    p.records = {
        {Kind::Cash,    {}, {},                                                         QStringLiteral("Pesin"),               QStringLiteral("Perakende Müşteri"),  1, true, {}},
        {Kind::Card,    QStringLiteral("Yeni Fiş Acılacak, Eminmisiniz"), QStringLiteral("Kredi Karti ile Satis"),
                                                                                        QStringLiteral("Kredikarti"),          QStringLiteral("Parekende Müşteri"),  1, true, {}},
        {Kind::Mixed,   QStringLiteral("Yeni Fis Acilacak Eminmisiniz"), QStringLiteral("Karisik tahsilat"),
                                                                                        QStringLiteral("Pesin"),               QStringLiteral("Karışık Tahsilat"),   1, true, {}},
        {Kind::OwnUse,  newReceipt, QStringLiteral("Kendi Tüketimim"),                  QStringLiteral("Promasyon/Tüketimim"), QStringLiteral("Parekende Müşteri"), -1, true, {}},
        {Kind::Return,  newReceipt, QStringLiteral("İade"),                             QStringLiteral("iade"),                QStringLiteral("Parekende Müşteri"), -1, true, {}},
        {Kind::GoodsIn, QStringLiteral("Yeni Fis Acilacak Eminmisiniz"), QStringLiteral("stok mal girisi"),
                                                                                        QStringLiteral("stok giris"),          QStringLiteral("Depodan Mal Girişi"), -1, true, {}},
    };
    // clang-format on
    p.piece = {true, true, JournalNote::Mode};
    p.scale = {true, true, JournalNote::None};
    p.weighedFirst = {false, true, JournalNote::None};
    p.deleteLineText = QStringLiteral("Son satış Silinecek");
    p.deleteLineCaption = QStringLiteral("satış Silme");
    p.deleteReceiptText = QStringLiteral("Fiş komple silinecek");
    p.deleteReceiptCaption = QStringLiteral("Fiş Silme");
    p.notFoundText = QStringLiteral("   Stok Bulunamadı ");
    p.notFoundEmptyText = QStringLiteral("Stok Bulunamadı");
    // Names F1 because that is the key quickSale() binds to the switch back; the two must change
    // together.
    p.awayText = QStringLiteral("Satış hızlı satış ekranında sürüyor; bu ekrana okutulan ürün ve basılan tuş "
                                "işlenmedi. Hızlı satış ekranı öne getirildi: ürünü orada okutun, ana ekrana "
                                "dönmek için F1 basın.");
    return p;
}

// Completes no goods in and opens no panels; F6 and F9 are listed just to explain their refusal.
// Its cash record asks a question first, unlike the sales screen's.
SaleProfile SaleProfile::quickSale()
{
    SaleProfile p;
    p.linesTable = QStringLiteral("GCR");
    p.linesGenerator = QStringLiteral("GCR_GSC_IDN_GEN");
    p.hasDevices = false;
    p.flashesRed = false;
    p.printsReceipts = false;
    p.pictureKeyAppends = true;
    p.keys = {
        switches(Qt::Key_F1),
        completes(Qt::Key_F8, Kind::Cash, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F7, Kind::Card, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F4, Kind::Return, SaleMode::Sale, saleOnly),
        completes(Qt::Key_F5, Kind::OwnUse, SaleMode::Sale, saleOnly),
        refuses(Qt::Key_F6, QStringLiteral("  hızlı satış ekranında versiye satıs yapamazsınız ")),
        refuses(Qt::Key_F9, QStringLiteral("HIZLISATIS EKRANINDA BU FONKSİYONU ") + QLatin1Char('\r') +
                                QStringLiteral("KULLANAMAZSINIZ")),
    };
    // clang-format off
    p.records = {
        {Kind::Cash,   QStringLiteral("Yeni Fis Acilacak Eminmisiniz"), QStringLiteral("Parekende Pesin Satis"),
                                                                       QStringLiteral("Pesin"),      QStringLiteral("Perakende Müşteri2"),    1, true,  {}},
        {Kind::Card,   QStringLiteral("Yeni Fiş Acılacak, Eminmisiniz"), QStringLiteral("Kredi Karti ile Satis"),
                                                                       QStringLiteral("Kredikarti"), QStringLiteral("Parekende Müşteri2kk"),  1, true,  {}},
        {Kind::OwnUse, newReceipt, QStringLiteral("Kendi Tüketimim"),  QStringLiteral("EveGiden"),   QStringLiteral(" "),                    -1, false, QStringLiteral("EveGiden")},
        {Kind::Return, newReceipt, QStringLiteral("İade"),             QStringLiteral("iade"),       QStringLiteral(" "),                    -1, false, {}},
    };
    // clang-format on
    p.receiptAlwaysAboveOther = true;
    p.labelLengthChecked = false;
    p.label27AsWeighed = true;
    p.label25Weighed = true;
    p.emptyWeightWritesZero = true;
    p.repeatWithQuantityRefusal = QStringLiteral("iki yerden adet girisi yapılamaz");
    p.commandsAtFirstPrice = true;
    p.undefinedAtZero = true;
    p.cancelNamesCashier = false;
    p.piece = {true, true, JournalNote::None};
    p.scale = {true, true, JournalNote::None};
    p.label = {true, true, JournalNote::ChangeSetting};
    p.weighedFirst = {false, false, JournalNote::ChangeSetting};
    // A copy taken now, so it must follow the line above; a later change to weighedFirst does not
    // reach it.
    p.weighedLater = p.weighedFirst;
    p.deleteLineText = QStringLiteral("Aktif Fis Silinecek");
    p.deleteLineCaption = QStringLiteral("Fis Silme");
    p.deleteReceiptText = QStringLiteral("Satıs iptal Edilecek");
    p.deleteReceiptCaption = QStringLiteral("Satis Silme");
    p.notFoundText = QStringLiteral("Stok Bulunamadı");
    p.notFoundEmptyText = QStringLiteral("Stok Bulunamadi");
    p.awayText = QStringLiteral("Satış ana satış ekranında sürüyor; bu ekrana okutulan ürün ve basılan tuş "
                                "işlenmedi. Ana satış ekranı öne getirildi: ürünü orada okutun, hızlı satış "
                                "ekranına geçmek için F2 basın.");
    return p;
}
