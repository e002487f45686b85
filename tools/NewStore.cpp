// The rows a new store database starts with, and the small demo store.

#include "tools/NewStore.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/database/StoreSettings.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

#include <iterator>

namespace {

// Weights the digits 1, 3, 1, 3 from the left and appends the digit that brings the sum to a
// multiple of 10. For 869000100001 the sum is 8 + 18 + 9 + 1 + 3 = 39, so the check digit is 1.
// The outer % 10 matters when the sum already ends in 0: 869000100008 gives 60, and 10 - 0 has to
// become 0, not 10. The argument must hold at least 12 characters, all digits.
QString ean13(const QString& twelve)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += twelve.at(i).digitValue() * (i % 2 ? 3 : 1);
    return twelve + QString::number((10 - sum % 10) % 10);
}

// The three lists are filled in one pass over the map, so the nth mark, column and parameter
// belong together whatever order the map keeps its keys in. Only the values are bound; table and
// column names go into the statement text unquoted and have to be plain identifiers. The map needs
// at least one entry to give a valid statement.
void insertRow(Database& db, const QString& table, const QVariantMap& values)
{
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
               params);
}

// The Turkish letters in the literals below only survive if this source is stored as UTF-8.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Units depend on weighed: a piece item counts stock in pieces and is priced per piece, a weighed
// one counts stock in grams and is priced per kilogram. vat is a percentage already contained in
// sell.
struct DemoItem {
    const char* name;
    const char* code; // 12 digits for a piece item (check digit added), 5 digits for a weighed one
    const char* group;
    double vat, buy, sell, sell2, stock;
    bool weighed;
};

// The order of the rows matters: a group gets its number from its first appearance here, and an
// item its STOK_NUM from its position. Groups are told apart by their text, so one spelled
// differently becomes a new group.
const DemoItem demoItems[] = {
    {"ÇAY 1000 G", "869000100001", "GIDA", 10, 95.0, 120.0, 115.0, 40, false},
    {"ŞEKER 1 KG", "869000100002", "GIDA", 10, 28.0, 35.0, 0, 60, false},
    {"TOZ ŞEKER 5 KG", "869000100003", "GIDA", 10, 135.0, 165.0, 0, 12, false},
    {"UN 2 KG", "869000100004", "GIDA", 10, 30.0, 39.9, 0, 25, false},
    {"PİRİNÇ BALDO 1 KG", "869000100005", "GIDA", 10, 48.0, 62.5, 59.9, 30, false},
    {"MERCİMEK KIRMIZI 1 KG", "869000100006", "GIDA", 10, 36.0, 47.5, 0, 20, false},
    {"NOHUT 1 KG", "869000100007", "GIDA", 10, 42.0, 54.0, 0, 18, false},
    {"MAKARNA 500 G", "869000100008", "GIDA", 10, 11.0, 15.5, 14.0, 80, false},
    {"AYÇİÇEK YAĞI 1 L", "869000100009", "GIDA", 10, 58.0, 72.0, 0, 24, false},
    {"ZEYTİNYAĞI 1 L", "869000100010", "GIDA", 10, 210.0, 265.0, 0, 10, false},
    {"SÜT 1 L", "869000100011", "SÜT ÜRÜNLERİ", 1, 22.0, 28.5, 0, 48, false},
    {"YOĞURT 1 KG", "869000100012", "SÜT ÜRÜNLERİ", 1, 38.0, 49.9, 0, 20, false},
    {"AYRAN 300 ML", "869000100013", "SÜT ÜRÜNLERİ", 1, 7.0, 10.0, 0, 60, false},
    {"KAŞAR PEYNİRİ 400 G", "869000100014", "SÜT ÜRÜNLERİ", 1, 110.0, 139.0, 0, 15, false},
    {"TEREYAĞI 250 G", "869000100015", "SÜT ÜRÜNLERİ", 1, 75.0, 95.0, 0, 14, false},
    {"YUMURTA 30 LU", "869000100016", "GIDA", 1, 95.0, 119.0, 0, 20, false},
    {"EKMEK", "869000100017", "FIRIN", 1, 8.0, 10.0, 0, 100, false},
    {"SİMİT", "869000100018", "FIRIN", 1, 6.0, 10.0, 0, 50, false},
    {"MADEN SUYU 200 ML", "869000100019", "İÇECEK", 20, 4.0, 7.5, 0, 96, false},
    {"KOLA 1 L", "869000100020", "İÇECEK", 20, 24.0, 32.0, 30.0, 36, false},
    {"SU 5 L", "869000100021", "İÇECEK", 20, 14.0, 20.0, 0, 40, false},
    {"ÇİKOLATA 80 G", "869000100022", "ŞEKERLEME", 20, 18.0, 25.0, 0, 70, false},
    {"BİSKÜVİ 150 G", "869000100023", "ŞEKERLEME", 20, 9.0, 13.5, 0, 65, false},
    {"DETERJAN 4 KG", "869000100024", "TEMİZLİK", 20, 160.0, 199.0, 189.0, 8, false},
    {"BULAŞIK SIVISI 750 ML", "869000100025", "TEMİZLİK", 20, 38.0, 49.5, 0, 16, false},
    {"DANA KIYMA", "10001", "KASAP", 1, 420.0, 520.0, 0, 15000, true},
    {"DANA KUŞBAŞI", "10002", "KASAP", 1, 450.0, 560.0, 0, 12000, true},
    {"KUZU PİRZOLA", "10003", "KASAP", 1, 520.0, 650.0, 0, 8000, true},
    {"TAVUK BUT", "10004", "KASAP", 1, 95.0, 125.0, 0, 20000, true},
    {"BEYAZ PEYNİR", "10005", "SÜT ÜRÜNLERİ", 1, 210.0, 270.0, 0, 10000, true},
    {"ZEYTİN SİYAH", "10006", "GIDA", 1, 160.0, 210.0, 0, 9000, true},
    {"DANA KARKAS", "91000", "KASAP", 1, 0, 0, 0, 150000, true},
    {"KUZU KARKAS", "92000", "KASAP", 1, 0, 0, 0, 60000, true},
    {"TAVUK KARKAS", "93000", "KASAP", 1, 0, 0, 0, 80000, true},
};

} // namespace

namespace NewStore {

// Keys such as USERS.ID 1, TBL_TABLO1.KODU 1 and the hot key numbers are fixed, so this is to run
// once per database. It does not commit; the caller must.
void seed(Database& db, const QString& adminUser, const QString& adminPassword,
          const QString& managerPassword, const QString& dataPath)
{
    const QDateTime now = QDateTime::currentDateTime();
    insertRow(db, QStringLiteral("FIS"), {{QStringLiteral("TARIH"), now}, {QStringLiteral("FISNO"), 1}});
    insertRow(db, QStringLiteral("USERS"),
              {{QStringLiteral("ID"), 1},
               {QStringLiteral("PASS"), managerPassword},
               {QStringLiteral("ADSOYAD"), s("Yönetici")}});
    QVariantMap user = {{QStringLiteral("SIFID"), db.nextKey(QStringLiteral("SIFID"))},
                        {QStringLiteral("AD"), adminUser},
                        {QStringLiteral("KULLANICIADI"), adminUser},
                        {QStringLiteral("SIFRE"), adminPassword}};
    // The rights of a user are the five-character text columns of SIFRE, each holding the word
    // True. Finding them by type and width means a right added to the schema is given to the first
    // user without a change here. Another text column of that width would be set as well, even one
    // filled above, since insert replaces the value. storeSchema() has to define SIFRE.
    const TableDef* sifre = storeSchema().table(QStringLiteral("SIFRE"));
    for (const ColumnDef& c : sifre->columns)
        if (c.type == ColumnType::String && c.width == 5)
            user.insert(c.name, QStringLiteral("True"));
    insertRow(db, QStringLiteral("SIFRE"), user);
    // AutoBackup::planFrom reads YOL from the row with the lowest VERID to find the database to
    // back up.
    insertRow(
        db, QStringLiteral("VERI"),
        {{QStringLiteral("VERID"), db.nextKey(QStringLiteral("VERI"))}, {QStringLiteral("YOL"), dataPath}});
    for (int key = 1; key <= 43; ++key)
        insertRow(db, QStringLiteral("HTUS"),
                  {{QStringLiteral("TUSNO"), key},
                   {QStringLiteral("TUSISMI"), QString()},
                   {QStringLiteral("TBARKOD"), QString()},
                   {QStringLiteral("VERIYOLU"), QString()}});
    // addDemo fills in the store's name and address by updating this row, so it has to exist under
    // KODU 1.
    insertRow(db, QStringLiteral("TBL_TABLO1"),
              {{QStringLiteral("KODU"), 1}, {QStringLiteral("BAKIYE"), 0.0}});
    // The column names do not describe what this row keeps: in the row named TERAZI, KASIYER holds
    // 9600 and TOPTANCI holds COM1.
    insertRow(db, QStringLiteral("TAKAS"),
              {{QStringLiteral("ADI"), QStringLiteral("TERAZI")},
               {QStringLiteral("KASIYER"), QStringLiteral("9600")},
               {QStringLiteral("TOPTANCI"), QStringLiteral("COM1")}});
    // The list of settings lives in StoreSettings alone; one added there is written here too.
    for (const StoreSettings::Known& k : StoreSettings::known())
        StoreSettings::set(db, k.name, k.newStore);
}

// Run it after seed, whose TBL_TABLO1 row it updates. Items point to their group and supplier by
// name, not by key, so those texts must agree between the inserts below. Generated keys do not
// make it repeatable: a second call would add the same items again.
void addDemo(Database& db)
{
    // Keeps the order of first appearance, so GIDA becomes group 1, SÜT ÜRÜNLERİ 2 and FIRIN 3.
    QStringList groups;
    for (const DemoItem& it : demoItems)
        if (!groups.contains(s(it.group)))
            groups << s(it.group);
    for (int i = 0; i < groups.size(); ++i)
        insertRow(db, QStringLiteral("GRUB"),
                  {{QStringLiteral("GRUBIDN"), db.nextKey(QStringLiteral("GRUB_GRUBIDN_GEN"))},
                   {QStringLiteral("GRUP_NO"), i + 1},
                   {QStringLiteral("GRUP_ADI"), groups.at(i)}});
    int number = 0;
    for (const DemoItem& it : demoItems) {
        // A weighed item keeps its bare 5 digits; ean13 would read past their end.
        const QString code = it.weighed ? s(it.code) : ean13(s(it.code));
        // Stock value divides grams by 1000 because the price is per kilogram: DANA KIYMA is 420 *
        // 15000 / 1000 = 6300, while ÇAY is 95 * 40 = 3800. KARMARJI is the markup on the purchase
        // price in whole percent, cut off and not rounded: (120 - 95) * 100 / 95 gives 26. The
        // carcasses have no purchase price, and the test on buy keeps them from dividing by zero.
        // NETF takes the VAT out of the selling price: 120 / 1.10 is about 109.09.
        insertRow(db, QStringLiteral("STOK"),
                  {{QStringLiteral("STK_IDN"), db.nextKey(QStringLiteral("STOK_STK_IDN_GEN"))},
                   {QStringLiteral("STOK_BARKOD"), code},
                   {QStringLiteral("STK_ADI"), s(it.name)},
                   {QStringLiteral("STK_GRUBU"), s(it.group)},
                   {QStringLiteral("TOPTANCI"), it.weighed ? s("ÖZ KASAP") : s("ANADOLU GIDA")},
                   {QStringLiteral("KDV"), it.vat},
                   {QStringLiteral("STK_ALIS"), it.buy},
                   {QStringLiteral("STK_SATIS"), it.sell},
                   {QStringLiteral("STKSATIS2"), it.sell2},
                   {QStringLiteral("STOK_DEG"), it.buy * it.stock / (it.weighed ? 1000.0 : 1.0)},
                   {QStringLiteral("MINSTOK"), it.weighed ? 2000.0 : 5.0},
                   {QStringLiteral("MAXSTOK"), it.weighed ? 200000.0 : 200.0},
                   {QStringLiteral("SATISTURU"), it.weighed ? s("KİLO") : s("ADET")},
                   {QStringLiteral("STOK_NUM"), ++number},
                   {QStringLiteral("KARMARJI"), it.buy > 0 ? int((it.sell - it.buy) * 100 / it.buy) : 0},
                   {QStringLiteral("STOK_MEVCUTU"), it.stock},
                   {QStringLiteral("NETF"), it.sell / (1 + it.vat / 100)},
                   {QStringLiteral("SONGIRISTAR"), QDateTime(QDate::currentDate(), QTime(0, 0))}});
    }
    // Read by position below: name, mobile number, address, occupation.
    const char* customers[][4] = {{"AYŞE YILMAZ", "0532 111 22 33", "Çiçek Sk. No 4", "Öğretmen"},
                                  {"MEHMET ÖZTÜRK", "0541 222 33 44", "Gül Cd. No 12", "Şoför"}};
    for (const auto& c : customers)
        insertRow(db, QStringLiteral("CARILER"),
                  {{QStringLiteral("MUSNO"), db.nextKey(QStringLiteral("CARILER_MUSNO_GEN2"))},
                   {QStringLiteral("MUS_ADI"), s(c[0])},
                   {QStringLiteral("MUS_CEP"), s(c[1])},
                   {QStringLiteral("MUS_ADRES"), s(c[2])},
                   {QStringLiteral("ISI"), s(c[3])},
                   {QStringLiteral("LIMIT"), 2000.0},
                   {QStringLiteral("BAKIYE"), 0.0},
                   {QStringLiteral("TUTAR"), 0.0},
                   {QStringLiteral("KALAN"), 0.0}});
    // The names must stay equal to the TOPTANCI texts given to the items above. The other fields
    // are city, telephone and contact.
    const char* suppliers[][4] = {{"ANADOLU GIDA", "İzmir", "0232 444 55 66", "Hasan Çelik"},
                                  {"ÖZ KASAP", "Manisa", "0236 333 22 11", "Ali Şahin"}};
    for (const auto& f : suppliers)
        insertRow(db, QStringLiteral("FIRMA"),
                  {{QStringLiteral("FIRMAID"), db.nextKey(QStringLiteral("FIRMA_FIRMAID_GEN"))},
                   {QStringLiteral("ADI"), s(f[0])},
                   {QStringLiteral("SEHIR"), s(f[1])},
                   {QStringLiteral("TEL1"), s(f[2])},
                   {QStringLiteral("YETKILI"), s(f[3])},
                   {QStringLiteral("BAKIYE"), 0.0},
                   {QStringLiteral("TUTAR"), 0.0},
                   {QStringLiteral("ODENEN"), 0.0},
                   {QStringLiteral("KALAN"), 0.0}});
    // The parameters are bound by position, so their order has to follow the SET list.
    db.execute(QStringLiteral("UPDATE TBL_TABLO1 SET ADI = ?, ADRES = ?, SEHIR = ?, TEL1 = ?, VDAIRE = ?, "
                              "VNUMARA = ?, YETKILI = ? WHERE KODU = 1"),
               {s("GÜNEŞ MARKET"), s("Atatürk Cd. No 27 Karşıyaka"), s("İzmir"), s("0232 555 66 77"),
                s("Karşıyaka"), QStringLiteral("1234567890"), s("Fatma Güneş")});
}

int demoItemCount()
{
    return int(std::size(demoItems));
}

} // namespace NewStore
