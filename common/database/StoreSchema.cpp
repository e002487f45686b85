#include "Schema.h"

namespace {

// The second argument is the required flag, not a width. An int converts silently to bool, so
// I("FISNO", 40) would compile and make the column required. The 0 handed on fills the width slot,
// which only S sets to something else.
ColumnDef I(const char* n, bool req = false)
{
    return {QString::fromLatin1(n), ColumnType::Integer, 0, req};
}
// Has no required flag, so a SmallInt column is optional in every table here.
ColumnDef SI(const char* n)
{
    return {QString::fromLatin1(n), ColumnType::SmallInt, 0, false};
}
ColumnDef D(const char* n, bool req = false)
{
    return {QString::fromLatin1(n), ColumnType::Double, 0, req};
}
ColumnDef T(const char* n, bool req = false)
{
    return {QString::fromLatin1(n), ColumnType::Timestamp, 0, req};
}
// The width comes before the flag and has no default. S("ADI", 30, true) is a required text of
// width 30, while S("ADI", true) would also compile, with true taken as a width of 1.
ColumnDef S(const char* n, int w, bool req = false)
{
    return {QString::fromLatin1(n), ColumnType::String, w, req};
}

// Names keep the order they are given in. That order matters for an index over several columns,
// because the leading column decides which searches it can serve.
QStringList keys(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

// An ascending index on one column, named after its table and column.
IndexDef index(const char* table, const char* column)
{
    const QString t = QString::fromLatin1(table), c = QString::fromLatin1(column);
    // For example index("STOK", "STK_ADI") yields IX_STOK_STK_ADI. Indexes over several columns
    // spell their name out in build() instead; IX_GUNLUKSATIS_SATISNO_BARKODNO has 31 characters,
    // the most that older Firebird engines accept.
    return {QStringLiteral("IX_%1_%2").arg(t, c), {c}};
}

// Two tills saving a new item with the same code at once: the engine refuses the second.
IndexDef uniqueIndex(const char* table, const char* column)
{
    // The name comes from index() unchanged, so a plain and a unique index on the same column
    // would collide. A column gets one or the other.
    IndexDef ix = index(table, column);
    ix.unique = true;
    return ix;
}

// Lists walk these in the Turkish alphabet's order (Ç after C, I before İ), either way.
QList<IndexDef> turkishOrderIndexes(const char* table, const char* column)
{
    const QString name =
        QStringLiteral("IX_%1_%2_TR").arg(QString::fromLatin1(table), QString::fromLatin1(column));
    const QString expression = turkishOrder(QString::fromLatin1(column));
    return {{name, {}, false, false, expression},
            {name + QStringLiteral("_DESC"), {}, true, false, expression}};
}

// The generator and the indexes may be left out, but the key may not: a table without one passes
// an empty list, as TAKAS does. An omitted generator becomes an empty name. In build() each table
// with a generator has a single required Integer key, whereas FIS and GUNGUNSATIS are keyed by a
// timestamp and name none.
TableDef table(const char* name, QList<ColumnDef> cols, QStringList key, const char* generator = "",
               QList<IndexDef> indexes = {})
{
    return {QString::fromLatin1(name), std::move(cols), std::move(key), QString::fromLatin1(generator),
            std::move(indexes)};
}

// The sales-line tables GECICI and GCR share one structure.
QList<ColumnDef> saleLineColumns()
{
    // A change here reaches both tables at once. Each has its own generator, so the same GSC_IDN
    // can occur in GECICI and in GCR and identifies a line only together with its table.
    return {I("GSC_IDN", true),   T("GCC_TAR"),    I("GCC_FIS"),
            S("GCC_STOKADI", 40), I("GCC_STOKNO"), S("GCC_BARKOD", 25),
            D("GCC_FIYATI"),      D("GCC_TUTARI"), S("GCC_KIME", 40),
            D("GCC_ADEDI"),       D("GCC_KDVS"),   D("GCC_NETF"),
            D("GECICI_TKDV"),     D("KAR"),        D("TKAR")};
}

Schema build()
{
    Schema s;
    s.tables = {
        table("STOK",
              {I("STK_IDN", true),
               T("SONGIRISTAR"),
               S("STOK_BARKOD", 22, true),
               S("STK_ADI", 32, true),
               S("STK_GRUBU", 22),
               S("TOPTANCI", 22),
               D("KDV", true),
               D("STK_ALIS", true),
               D("STK_SATIS", true),
               D("STKSATIS2"),
               D("STOK_DEG"),
               D("MINSTOK"),
               S("KASIYER", 12),
               S("REYON", 22),
               I("KASAKODU"),
               S("KASAADI", 20),
               I("KARMARJI"),
               S("SATISTURU", 22),
               D("MAXSTOK"),
               S("HAMURUNKODU", 22),
               S("KOLIF_BARKOD", 22),
               D("KOLIFIYATIKDVSIZ"),
               I("STOK_NUM"),
               I("KOLIDEADGR"),
               D("STOK_MEVCUTU"),
               D("NETF"),
               // What the shelf label shows beside the price: where the item comes from, and
               // the contents of one piece (amount in NETBIRIM: G, KG, ML, LT or ADET) for
               // its price per kilogram, litre or piece.
               S("MENSEI", 30),
               D("NETMIKTAR"),
               S("NETBIRIM", 4)},
              keys({"STK_IDN"}), "STOK_STK_IDN_GEN",
              QList<IndexDef>{uniqueIndex("STOK", "STOK_BARKOD"), index("STOK", "STK_ADI")} +
                  turkishOrderIndexes("STOK", "STK_ADI")),
        table("GRUB", {I("GRUBIDN", true), I("GRUP_NO"), S("GRUP_ADI", 41)}, keys({"GRUBIDN"}),
              "GRUB_GRUBIDN_GEN"),
        table("GECICI", saleLineColumns(), keys({"GSC_IDN"}), "GECICI_GSC_IDN_GEN"),
        table("GCR", saleLineColumns(), keys({"GSC_IDN"}), "GCR_GSC_IDN_GEN"),
        table("FIS", {T("TARIH", true), I("FISNO")}, keys({"TARIH"})),
        table("SATIS",
              {I("SATIS_ID", true), I("FIS_NO"), T("TARIH"), D("TUTAR"), T("SATZAMANI"), S("KIME", 40, true),
               S("SAT_SEKLI", 30), D("SATIS_TKDV"), S("KASIYER", 20)},
              keys({"SATIS_ID"}), "GEN_SATIS_ID",
              // the second gives a week's sales a page at a time in the order of their days and keys;
              // the third the newest sale's day at once, which every day end asks
              {index("SATIS", "TARIH"), {QStringLiteral("IX_SATIS_TARIH_SATIS_ID"), keys({"TARIH", "SATIS_ID"})},
               {QStringLiteral("IX_SATIS_TARIH_DESC"), keys({"TARIH"}), true}}),
        table("GUNLUKSATIS",
              {I("KAY_IDN", true), T("TARIH"), I("SATISNO"), S("BARKODNO", 25), S("ADI", 40),
               D("SATIS_FIYATI"), D("ALISFIYATI"), D("SATISTUTARI"), SI("ISKORANI"), SI("KAR_ORANI"),
               S("GRUBU", 40), S("KASIYER", 40), D("SATIS_ADEDI"), D("STOKMEVCUTU"), D("KDV"), D("NETF"),
               S("STK_GRUBU", 50), S("KAYSE", 5),
               // the till that wrote the row (KASALAR); empty on rows written before tills had one
               I("KASANO")},
              keys({"KAY_IDN"}), "GUNLUKSATIS_KAY_IDN_GEN",
              // the second finds the journal row of a line an earlier run left open
              {index("GUNLUKSATIS", "TARIH"),
               {QStringLiteral("IX_GUNLUKSATIS_SATISNO_BARKODNO"), keys({"SATISNO", "BARKODNO"})},
               // a week's sold lines a page at a time, as the sales above
               {QStringLiteral("IX_GUNLUKSATIS_TARIH_KAY_IDN"), keys({"TARIH", "KAY_IDN"})}}),
        table("KASA", {I("KASID", true), T("TARIH"),   I("FISNO"),   S("ISLEMTUR", 20), S("ISLEMSEK", 20),
                       D("MIKTAR"),      D("BAKIYE"),  D("NAKIT"),   D("CARI"),         D("KREDIKARTI"),
                       D("CBAKIYE"),     D("KBAKIYE"), D("TOPLAM"),  D("EGIDEN"),       D("IADE"),
                       D("EBAKIYE"),     D("IBAKIYE"), D("GUNBASI"), D("SODEX"),        D("MULTINET"),
                       D("TAHTOP"),      D("ODTOP"),   D("CTAHTOP"), D("KAR"),          S("KASIYER", 20)},
              keys({"KASID"}), "KASA_KASID_GEN1",
              // every writer starts from the newest row
              {{QStringLiteral("IX_KASA_KASID_DESC"), keys({"KASID"}), true}}),
        table("KASASETAY",
              {I("KASDID", true), T("TARIH"), S("ISLEMSEK", 20), S("ISLEMTUR", 20), D("TUTAR"), I("MUSNO"),
               S("KASIYER", 40), I("FIRMAID"), S("MUSADI", 40), S("FIRADI", 40)},
              keys({"KASDID"}), "KASASETAY_KASDID_GEN", {index("KASASETAY", "TARIH")}),
        table("GUNGUNSATIS",
              {T("TARIH", true), S("SAAT", 8), D("TUTAR"), S("KASIYER", 10), D("CARI"), D("KREDIKARTI"),
               D("NAKIT"), D("EVEGIDEN"), D("IADE"), D("TAHTOP"), D("ODTOP"), D("GUNBASI"), D("KAR")},
              keys({"TARIH"})),
        table("CARILER",
              {I("MUSNO", true), S("MUS_ADI", 40),    S("ISI", 40),   S("ISYERI", 40),    S("MUS_TEL", 20),
               S("MUS_CEP", 20), S("MUS_EMAIL", 30),  S("TELIS", 20), S("MUS_ADRES", 42), S("ACIKLAMA", 50),
               D("ALINAN"),      D("ODENEN"),         D("BAKIYE"),    D("TUTAR"),         D("LIMIT"),
               S("KASIYER", 40), S("MUS_SOYADI", 42), D("KALAN"),     T("TARIH"),         D("CARIBAK"),
               D("YODEME"),      S("VERDARE", 40),    S("VERNO", 40), S("VERIYOLU", 20),  D("GNLIMIT")},
              keys({"MUSNO"}), "CARILER_MUSNO_GEN2",
              QList<IndexDef>{index("CARILER", "MUS_ADI")} + turkishOrderIndexes("CARILER", "MUS_ADI")),
        table("CARIDETAY",
              {I("CARIID", true), I("MUSNO"),    I("SATNO"),          T("TARIH"),     D("TUTARI"),
               S("KASIYER", 40),  T("SAAT"),     S("BARKOD", 20),     S("ADI", 40),   D("ADEDI"),
               D("FIYATI"),       D("TUTAR"),    D("KALAN"),          D("CARIHESAP"), D("KREDIKARTI"),
               D("SODEX"),        D("MULTINET"), D("GENELTOPLAM"),    D("KDV"),       D("NETF"),
               D("CARITAH"),      D("BORCVER"),  S("HARCAMASEB", 42), D("HMIKTAR"),   S("ONAYLI", 5)},
              keys({"CARIID"}), "CARIDETAY_CARIID_GEN",
              // a customer's statement reads its movements in key order without a sort
              {{QStringLiteral("IX_CARIDETAY_MUSNO_CARIID"), keys({"MUSNO", "CARIID"})},
               index("CARIDETAY", "TARIH")}),
        table("CARIDOK",
              {I("CARIDOKID", true), SI("MUSNO"), I("SATNO"), T("TARIH"), T("SAAT"), D("TUTAR"), D("ODENEN"),
               D("KALAN"), S("KASIYER", 40)},
              keys({"CARIDOKID"}), "CARIDOK_CARIDOKID_GEN", {index("CARIDOK", "MUSNO")}),
        table("FIRMA",
              {I("FIRMAID", true), S("ADI", 50), S("ADRES1", 40), S("ADRES2", 40), S("TEL1", 15),
               S("TEL2", 15), S("SEHIR", 25), S("VERGI_D", 15), S("VERGI_N", 11), S("YETKILI", 25),
               S("YETKILICEP", 25), S("FAX", 20), D("ODENEN"), D("KALAN"), D("TUTAR"), D("BAKIYE"),
               T("TARIH"), S("BANHESAP", 30), S("SUBEKODU", 30)},
              keys({"FIRMAID"}), "FIRMA_FIRMAID_GEN"),
        table("FCARIDETAY",
              {I("FCARIID", true), I("FIRMAID"),  T("TARIH"),       D("TUTARI"),       S("KASIYER", 40),
               T("SAAT"),          D("ADEDI"),    S("BARKOD", 20),  D("TUTAR"),        S("ADI", 40),
               D("KALAN"),         I("SAATNO"),   D("FIYATI"),      D("CARIHESAP"),    D("KREDIKARTI"),
               D("SODEX"),         D("MULTINET"), D("GENELTOPLAM"), S("FATURANO", 25), D("KDV"),
               D("NETF")},
              keys({"FCARIID"}), "FCARIDETAY_FCARIID_GEN", {index("FCARIDETAY", "FIRMAID")}),
        table("TBL_TABLO1",
              {I("KODU", true), S("ADI", 60), S("ADRES", 80), S("SEHIR", 30), S("TEL1", 15), S("TEL2", 15),
               S("TELCEP", 15), S("VDAIRE", 30), S("VNUMARA", 11), S("YETKILI", 30), D("BAKIYE")},
              keys({"KODU"})),
        table("HTUS", {I("TUSNO", true), S("TUSISMI", 40), S("TBARKOD", 30), S("VERIYOLU", 50)},
              keys({"TUSNO"})),
        table("TAKAS",
              {S("ADI", 30, true), S("BARKODNO", 40), S("GRUBU", 20), S("KASIYER", 10), S("TOPTANCI", 35)},
              {}),
        table("TERAZI", {I("CIHAZIID", true), I("MUS_N0"), S("SERINO", 30), S("MARKA", 40), I("CEKERI")},
              keys({"CIHAZIID"}), "TERAZI_CIHAZIID_GEN"),
        table("SIFRE", {I("SIFID", true),   S("AD", 20),        S("SOYAD", 20),     S("KULLANICIADI", 20),
                        S("SIFRE", 20),     S("SATIS", 5),      S("ALIS", 5),       S("AYARLAR", 5),
                        S("NAKITGIRIS", 5), S("NAKITCIKIS", 5), S("KASASILME", 5),  S("NAKITDEVRI", 5),
                        S("YEDEKLEME", 5),  S("GERIALMA", 5),   S("TANIMLAMA", 5),  S("GUNCELLEME", 5),
                        S("STOKGIRISI", 5), S("STOKCIKISI", 5), S("STOKDURUMU", 5), S("TAHSILAT", 5),
                        S("ODEME", 5),      S("ALISRAPORU", 5), S("SATISRAPORU", 5)},
              keys({"SIFID"}), "SIFID"),
        table(
            "USERS",
            [] {
                QList<ColumnDef> c = {I("ID", true), S("K_ADI", 10), S("PASS", 10), S("ADSOYAD", 25)};
                for (int i = 1; i <= 15; ++i)
                    c << ColumnDef{QStringLiteral("HAK%1").arg(i), ColumnType::String, 1, false};
                return c;
            }(),
            keys({"ID"})),
        table("VERI", {I("VERID", true), S("YOL", 99)}, keys({"VERID"}), "VERI"),
        // Every change of a sale price (LISTE 1: STK_SATIS, 2: STKSATIS2), so that the
        // shelf labels can follow the prices; a new item's first price has no ESKIFIYAT.
        table("FIYATGECMISI",
              {I("FGID", true), I("STK_IDN", true), I("LISTE", true), D("ESKIFIYAT"), D("YENIFIYAT"),
               T("TARIH"), S("KASIYER", 20)},
              keys({"FGID"}), "FIYATGECMISI_FGID_GEN", {index("FIYATGECMISI", "STK_IDN")}),
        // The last shelf label the label program printed for an item: the newest price
        // change it covered (FGID), the price it showed and when.
        table("ETIKETBASIM", {I("STK_IDN", true), I("FGID"), D("FIYAT"), T("TARIH")}, keys({"STK_IDN"})),
        // The tills that have written to the store, each numbered once from the generator; a
        // till keeps its number in its own file (AYAR, KASA_NO).
        table("KASALAR", {I("KASANO", true), T("TARIH")}, keys({"KASANO"}), "KASALAR_KASANO_GEN"),
        // the store's own settings (StoreSettings)
        table("AYAR", {S("ADI", 30, true), S("DEGER", 60)}, keys({"ADI"})),
    };
    return s;
}

} // namespace

const Schema& storeSchema()
{
    // Initialisation of a local static is thread-safe, so callers on several threads may race to
    // the first call. The reference stays valid until static objects are destroyed at program
    // exit.
    static const Schema schema = build();
    return schema;
}
