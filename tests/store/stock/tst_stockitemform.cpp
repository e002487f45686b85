/*
 * Checks the stock window's logic against a real database, with no window and no event-driven
 * input. Before each test init() opens a fresh copy of the store and builds a StockItemForm on it,
 * with scripted dialogs and a fixed clock; cleanup() demands that every queued answer was used.
 * Most tests queue answers, start an item with a code, set its fields, then save, and compare the
 * form's mode and messages with the rows in STOK. A second connection plays another till where two
 * users meet on one item.
 */
#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/ui/Numbers.h"
#include "store/stock/StockCatalog.h"
#include "store/stock/StockItemForm.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The stock window's rules on a real store: items saved and refused, the
// operations on the whole stock, the value and the picture keys.
class TestStockItemForm : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> db;
    // The form keeps working with this very object, so it is declared before the form and outlives
    // it.
    ScriptedDialogs dialogs;
    // A known moment makes stored times comparable: an item's entry date is this day at midnight,
    // while a price history row holds the full 15:30.
    FixedClock clock{QDateTime(QDate(2026, 12, 21), QTime(15, 30))};
    std::unique_ptr<StockItemForm> form;

    // Reads a level through the test's own connection. The row is used without a check, so the
    // code must belong to an existing item.
    double level(const QString& code)
    {
        return db->queryOne(u"SELECT STOK_MEVCUTU FROM STOK WHERE STOK_BARKOD = ?"_s, {code})
            ->number(u"STOK_MEVCUTU"_s);
    }
    int items() { return StockCatalog(*db).count(); }
    // Fills a new item's fields as typed and saves it with "Kaydet", answering No.
    void typeNew(const QString& code, const QStringList& values)
    {
        // The code has to be queued first, because startNewOrEdit() asks for it at once.
        dialogs.answerText(code);
        form->startNewOrEdit();
        // The first value belongs to Name, hence the shift by one. A short list leaves the later
        // fields untouched, while {} within the list sets its field to empty. Three values thus
        // fill name, purchase price and first sale price. Saving is left to the caller, who first
        // queues the answer to the question that follows it.
        for (int f = StockItemForm::Name; f < StockItemForm::fieldCount && f - 1 < values.size(); ++f)
            form->setField(StockItemForm::Field(f), values.value(f - 1));
    }

private slots:
    void init()
    {
        // Qt Test runs init() before each data row as well, so rows of one table do not see each
        // other's items.
        db = std::make_unique<Database>();
        db->open(testdb::freshCopy(), testdb::password());
        // Drops the messages and answers of the test before, so that counts such as
        // errors().size() start from zero.
        dialogs = ScriptedDialogs();
        form = std::make_unique<StockItemForm>(*db, dialogs, clock, u"/tmp/resim"_s);
    }
    void cleanup()
    {
        // An answer left over means that an expected question was not asked. Tests therefore queue
        // the follow-up answer just for saves that should succeed.
        QCOMPARE(dialogs.answersLeft(), 0);
        // The form goes first, since it works on the database that is closed next.
        form.reset();
        db.reset();
    }

    void newItemIsSavedWithItsFields_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<double>("storedVat");
        QTest::newRow("VAT 18") << u"ADET"_s << u"18"_s << u"ADET"_s << 18.0;
        QTest::newRow("empty VAT is 0") << u"KİLO"_s << QString() << u"KİLO"_s << 0.0;
        QTest::newRow("no type: ADET and VAT 0") << QString() << QString() << u"ADET"_s << 0.0;
        // VAT is lenient where prices are strict: text that is no number does not stop the save
        // and is stored as 0.
        QTest::newRow("VAT that is no number") << u"ADET"_s << u"x8"_s << u"ADET"_s << 0.0;
    }
    void newItemIsSavedWithItsFields()
    {
        QFETCH(QString, saleType);
        QFETCH(QString, vat);
        typeNew(u"8691234"_s, {u"ÇAY 500 G"_s, u"10,5"_s, u"14,25"_s, u"13"_s, saleType, u"5"_s, u"50"_s,
                               u"12"_s, u"30"_s, vat, u"İÇECEK"_s});
        QCOMPARE(form->mode(), StockItemForm::Mode::Inserting);
        // The group button belongs to new items; when a stored item is opened for correction it is
        // hidden.
        QVERIFY(form->groupButtonVisible());
        // A successful save asks whether to go on with another item. No ends the entry, and the
        // form returns to browsing with the save button hidden.
        dialogs.answerNo();
        form->save();
        QCOMPARE(form->mode(), StockItemForm::Mode::Browsing);
        QVERIFY(!form->saveVisible());
        // The form takes over the key of the row it has just inserted, which is compared with
        // STK_IDN below.
        QVERIFY(form->currentId() > 0);
        const auto r = db->queryOne(u"SELECT * FROM STOK WHERE STOK_BARKOD = '8691234'"_s);
        QVERIFY(r);
        QCOMPARE(r->integer(u"STK_IDN"_s), form->currentId());
        QCOMPARE(r->text(u"STK_ADI"_s), u"ÇAY 500 G"_s);
        // Typed as "10,5" with a comma and stored as the number 10.5.
        QCOMPARE(r->number(u"STK_ALIS"_s), 10.5);
        QCOMPARE(r->number(u"STK_SATIS"_s), 14.25);
        QCOMPARE(r->number(u"STKSATIS2"_s), 13.0);
        QFETCH(QString, storedType);
        QFETCH(double, storedVat);
        QCOMPARE(r->text(u"SATISTURU"_s).trimmed(), storedType);
        QCOMPARE(r->number(u"KDV"_s), storedVat);
        QCOMPARE(r->number(u"STOK_MEVCUTU"_s), 30.0);
        QCOMPARE(r->text(u"STK_GRUBU"_s), u"İÇECEK"_s);
        // The entry date is stored without its time, although the clock stands at 15:30.
        QCOMPARE(r->dateTime(u"SONGIRISTAR"_s), QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
        QVERIFY(r->isNull(u"KARMARJI"_s));
        // The count is asked for after opening the form afresh, when it has to include the new
        // item.
        form->open();
        QCOMPARE(form->itemCount(), 1);
    }

    void leavingTheGroupFieldSavesAndOffersTheNext()
    {
        const int tea = stockItem(u"111"_s, u"ÇAY"_s).prices(1, 2).add(*db);
        db->commit();
        typeNew(u"222"_s, {u"KAHVE"_s, u"3"_s, u"5"_s, {}, u"ADET"_s});
        // Leaving an ordinary field just moves on. The answers are queued after this line, because
        // the Group field is the one that saves.
        QVERIFY(form->leaveField(StockItemForm::Name));
        dialogs.answerYes();
        dialogs.answerText(u"111"_s); // the next code is already stored: it is opened, not created
        // Leaving Group works like Kaydet: it saves KAHVE, asks whether to continue, and on Yes
        // asks for the next code. That code belongs to ÇAY, so the form ends up correcting ÇAY and
        // not on a new item.
        QVERIFY(form->leaveField(StockItemForm::Group));
        QCOMPARE(items(), 2);
        QCOMPARE(dialogs.lastMessage(), u"BU ÜRÜN ZATEN KAYITLI YANLIZCA DÜZELTME YABABİLİRSİNİZ "_s);
        QCOMPARE(form->mode(), StockItemForm::Mode::Editing);
        QCOMPARE(form->currentId(), tea);
        QVERIFY(form->saveVisible());
        QVERIFY(!form->groupButtonVisible());
    }

    void aStoredCodeIsOpenedForCorrection()
    {
        const int id = stockItem(u"555"_s, u"YUMURTA"_s).prices(1, 2).type(u"ADET"_s).add(*db);
        // A date well in the past, so that the day of the clock found after the save can come from
        // the save alone.
        db->execute(u"UPDATE STOK SET SONGIRISTAR = '2020-01-01' WHERE STK_IDN = ?"_s, {id});
        db->commit();
        dialogs.answerText(u"555"_s);
        form->startNewOrEdit();
        QVERIFY(dialogs.lastMessage().startsWith(u"Bu ürün kayıtlı yanlızca düzeltme yapabilirsiniz"_s));
        QCOMPARE(form->mode(), StockItemForm::Mode::Editing);
        QCOMPARE(form->field(StockItemForm::Name), u"YUMURTA"_s);
        form->setField(StockItemForm::Name, u"KÖY YUMURTASI"_s);
        dialogs.answerNo();
        form->save();
        // The correction changed the row in place; a second item with the same code would make
        // this 2.
        QCOMPARE(items(), 1);
        const auto r = db->queryOne(u"SELECT STK_ADI, SONGIRISTAR FROM STOK WHERE STK_IDN = ?"_s, {id});
        QCOMPARE(r->text(u"STK_ADI"_s), u"KÖY YUMURTASI"_s);
        QCOMPARE(r->dateTime(u"SONGIRISTAR"_s).date(), QDate(2026, 12, 21));
    }

    void badEntryWritesNothing_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("no purchase price")
            << QStringList{u"SU"_s, {}, u"2"_s} << u"alış fiyatını bos gecemezsiniz"_s
            << int(StockItemForm::Purchase);
        QTest::newRow("no sale price")
            << QStringList{u"SU"_s, u"1"_s, {}}
            << u"Satıs Fiyatını  bos gecemezsiniz lütfen satış fiyatını girin enter tuşuyla ilerleyin"_s
            << int(StockItemForm::Sale1);
        QTest::newRow("no name")
            << QStringList{{}, u"1"_s, u"2"_s}
            << u"Ürün Adını Bos Gecemezsiniz lütfen ürün adını girin enter tuşuyla ilerleyin"_s
            << int(StockItemForm::Name);
        QTest::newRow("name longer than its column")
            << QStringList{QString(33, u'A'), u"1"_s, u"2"_s} << u"ÜRÜN ADI en çok 32 karakter olabilir"_s
            << int(StockItemForm::Name);
        // An empty message stands for a text that is checked by its beginning only, since the rule
        // for prices follows the field's name.
        QTest::newRow("price with an exponent")
            << QStringList{u"SU"_s, u"1e3"_s, u"2"_s} << QString() << int(StockItemForm::Purchase);
        // Nine values are needed to reach OnHand, the ninth field from Name on; the ones between
        // are left empty because they are optional here.
        QTest::newRow("level that is no whole number")
            << QStringList{u"SU"_s, u"1"_s, u"2"_s, {}, u"ADET"_s, {}, {}, {}, u"2,5"_s}
            << u"STOK MEVCUT yalnızca tam sayı olabilir"_s << int(StockItemForm::OnHand);
    }
    void badEntryWritesNothing()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(int, focus);
        typeNew(u"777"_s, values);
        // Connected after the fields are filled, so that the recorded focus comes from the refused
        // save.
        QSignalSpy focused(form.get(), &StockItemForm::focusField);
        form->save();
        QCOMPARE(items(), 0);
        if (!message.isEmpty())
            QCOMPARE(dialogs.lastMessage(), message);
        else
            QVERIFY(dialogs.lastMessage().startsWith(u"ALIŞ FİYATI: "_s));
        QCOMPARE(focused.last().at(0).value<StockItemForm::Field>(), StockItemForm::Field(focus));
        // Still inserting: the typed values stay in the form and the user can mend the one that
        // was refused.
        QCOMPARE(form->mode(), StockItemForm::Mode::Inserting);
    }

    // What a piece holds and where the item comes from, for its shelf label: read
    // as typed, kept in their columns and shown again as stored.
    void contentsAndOriginAreKept_data()
    {
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("500 g") << u"500 g"_s << u"Rize"_s << QVariant(500.0) << u"G"_s << u"500 G"_s;
        // Amount and unit are told apart without a blank between them, and a comma serves as the
        // decimal sign.
        QTest::newRow("1,5 lt, no blank")
            << u"1,5lt"_s << u"TÜRKİYE"_s << QVariant(1.5) << u"LT"_s << u"1,5 LT"_s;
        // A point is read as a decimal sign too, outer blanks are dropped, and L becomes LT. The
        // value is shown again in one fixed style, so " 0.75 L " comes back as "0,75 LT".
        QTest::newRow("0.75 L") << u" 0.75 L "_s << QString() << QVariant(0.75) << u"LT"_s << u"0,75 LT"_s;
        QTest::newRow("750 ml") << u"750 ML"_s << QString() << QVariant(750.0) << u"ML"_s << u"750 ML"_s;
        QTest::newRow("2 kg") << u"2 Kg"_s << QString() << QVariant(2.0) << u"KG"_s << u"2 KG"_s;
        QTest::newRow("pack of 10") << u"10 adet"_s << QString() << QVariant(10.0) << u"ADET"_s
                                    << u"10 ADET"_s;
        QTest::newRow("nothing said") << QString() << QString() << QVariant() << QString() << QString();
    }
    void contentsAndOriginAreKept()
    {
        QFETCH(QString, net);
        QFETCH(QString, origin);
        typeNew(u"8691234"_s, {u"ÇAY"_s, u"10"_s, u"30"_s, {}, u"ADET"_s});
        form->setField(StockItemForm::NetAmount, net);
        form->setField(StockItemForm::Origin, origin);
        dialogs.answerNo();
        form->save();
        // Checked as a whole list, so that an accepted amount passes without even a warning.
        QCOMPARE(dialogs.messages(), QStringList{});
        const auto r =
            db->queryOne(u"SELECT MENSEI, NETMIKTAR, NETBIRIM FROM STOK WHERE STOK_BARKOD = '8691234'"_s);
        QVERIFY(r);
        QFETCH(QVariant, amount);
        QFETCH(QString, unit);
        QFETCH(QString, shown);
        QCOMPARE(r->value(u"NETMIKTAR"_s), amount);
        QCOMPARE(r->text(u"NETBIRIM"_s), unit);
        // An empty origin is kept as NULL and not as empty text, so "not said" has one form in the
        // column.
        QCOMPARE(r->value(u"MENSEI"_s), origin.isEmpty() ? QVariant() : QVariant(origin));
        // Reads the item anew from the database, so the fields below show the stored form of the
        // amount and not the text that was typed.
        form->show(form->currentId());
        QCOMPARE(form->field(StockItemForm::NetAmount), shown);
        QCOMPARE(form->field(StockItemForm::Origin), origin);

        // Corrected later: emptied, they are gone.
        dialogs.answerText(u"8691234"_s);
        // The code is stored by now, so this opens the item for correction. Emptied fields must
        // overwrite what was there and not be taken as "unchanged".
        form->startNewOrEdit();
        form->setField(StockItemForm::NetAmount, {});
        form->setField(StockItemForm::Origin, {});
        dialogs.answerNo();
        form->save();
        const auto emptied =
            db->queryOne(u"SELECT MENSEI, NETMIKTAR, NETBIRIM FROM STOK WHERE STOK_BARKOD = '8691234'"_s);
        // The unit has to go together with the amount, otherwise a unit without a number would
        // remain.
        for (const QString& column : {u"MENSEI"_s, u"NETMIKTAR"_s, u"NETBIRIM"_s})
            QVERIFY2(emptied->isNull(column), qPrintable(column));
    }

    // A store not yet brought up to date: its items show, and a save says what to do and writes nothing.
    void anOlderStoreIsToldToUpgrade()
    {
        const int id = stockItem(u"555"_s, u"YUMURTA"_s).prices(1, 2).type(u"ADET"_s).add(*db);
        db->commit();
        // Takes the three columns away again, which turns the fresh copy into a store of the older
        // layout.
        for (const QString& column : {u"MENSEI"_s, u"NETMIKTAR"_s, u"NETBIRIM"_s})
            db->execute(u"ALTER TABLE STOK DROP %1"_s.arg(column));
        db->commit();
        form->show(id);
        QCOMPARE(form->field(StockItemForm::Name), u"YUMURTA"_s);
        QCOMPARE(form->field(StockItemForm::Origin), QString());
        dialogs.answerText(u"555"_s);
        form->startNewOrEdit();
        form->setField(StockItemForm::Sale1, u"3"_s);
        // No answer is queued for the question about another item, because a save that fails does
        // not get that far.
        form->save();
        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY2(
            dialogs.errors().first().startsWith(u"Ürün kaydedilmedi: mağaza veritabanı bu sürümden eski"_s),
            qPrintable(dialogs.errors().first()));
        QVERIFY(dialogs.errors().first().contains(u"tezvan-db upgrade"_s));
        // The price typed was 3 and the stored one is still 2, so the statement was not carried
        // out in part for the columns that do exist.
        QCOMPARE(
            db->queryOne(u"SELECT STK_SATIS FROM STOK WHERE STK_IDN = ?"_s, {id})->number(u"STK_SATIS"_s),
            2.0);
        // The form stays open for saving, so the user's correction is not thrown away with the
        // refusal.
        QVERIFY(form->saveVisible());
    }

    void contentsOrOriginRefused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told"); // the start of the message
        const int net = StockItemForm::NetAmount;
        QTest::newRow("no unit") << net << u"500"_s << u"NET MİKTAR: "_s;
        // Together with the row before it this shows that both parts are required: a number
        // without a unit is refused just like a unit without a number.
        QTest::newRow("no amount") << net << u"GR"_s << u"NET MİKTAR: "_s;
        QTest::newRow("a unit of no price base") << net << u"2 koli"_s << u"NET MİKTAR: "_s;
        // Zero and negative amounts are refused although they can be read as numbers; an item
        // without contents leaves the field empty.
        QTest::newRow("0 g") << net << u"0 G"_s << u"NET MİKTAR: "_s;
        QTest::newRow("a negative amount") << net << u"-5 G"_s << u"NET MİKTAR: "_s;
        QTest::newRow("too large") << net << u"100000 G"_s << u"NET MİKTAR: "_s;
        QTest::newRow("words") << net << u"yarım kilo"_s << u"NET MİKTAR: "_s;
        // One character more than the 30 that the message allows.
        QTest::newRow("origin longer than its column")
            << int(StockItemForm::Origin) << QString(31, u'A') << u"MENŞEİ en çok 30 karakter olabilir"_s;
    }
    // Told as the field is left and again at "Kaydet"; nothing is written.
    void contentsOrOriginRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, told);
        const auto f = StockItemForm::Field(field);
        typeNew(u"777"_s, {u"SU"_s, u"1"_s, u"2"_s, {}, u"ADET"_s});
        form->setField(f, typed);
        QSignalSpy focused(form.get(), &StockItemForm::focusField);
        // False means that the walk does not go on. The last focus signal then names the same
        // field again.
        QVERIFY(!form->leaveField(f));
        QVERIFY2(dialogs.lastMessage().startsWith(told), qPrintable(dialogs.lastMessage()));
        QCOMPARE(focused.last().at(0).value<StockItemForm::Field>(), f);
        form->save();
        // One message from leaving the field and one from the save. The save checks again by
        // itself, since a user can press Kaydet without walking through the fields.
        QCOMPARE(dialogs.messages().size(), 2);
        QVERIFY2(dialogs.lastMessage().startsWith(told), qPrintable(dialogs.lastMessage()));
        QCOMPARE(items(), 0);
        QCOMPARE(form->mode(), StockItemForm::Mode::Inserting);

        // Mended, Enter goes on to the group, where the walk ends.
        form->setField(f, {});
        QVERIFY(form->leaveField(f));
        // The walk runs from NetAmount to Origin to Group, so the next field depends on which of
        // the two was tested.
        QCOMPARE(focused.last().at(0).value<StockItemForm::Field>(),
                 f == StockItemForm::Origin ? StockItemForm::Group : StockItemForm::Origin);
    }

    // Each field's rule is told as the Enter walk leaves it, not first at the save.
    void leavingAFieldTellsItsRule_data()
    {
        using F = StockItemForm;
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted, the walk goes on
        // The expected text is the field's label followed by the shared rule for money, so a new
        // wording of that rule needs no change in this table.
        const QString money = typedNumberRule(TypedNumber::Money);
        QTest::newRow("price as letters") << int(F::Purchase) << u"abc"_s << u"ALIŞ FİYATI: "_s + money;
        QTest::newRow("negative price") << int(F::Sale1) << u"-5"_s << u"SATIŞ FİYATI 1: "_s + money;
        QTest::newRow("second price with an exponent")
            << int(F::Sale2) << u"1e3"_s << u"SATIŞ FİYATI 2: "_s + money;
        QTest::newRow("price too large") << int(F::Purchase) << u"10000000"_s << u"ALIŞ FİYATI: "_s + money;
        QTest::newRow("price with a comma") << int(F::Purchase) << u"2,5"_s << QString();
        QTest::newRow("no second price") << int(F::Sale2) << QString() << QString();
        // Levels are bounded by the largest signed 32-bit number. 99999999999 lies above it and is
        // refused, while 2147483647 itself is accepted two rows further down.
        QTest::newRow("level too large")
            << int(F::MaxStock) << u"99999999999"_s << u"MAKSİMUM STOK en çok 2147483647 olabilir"_s;
        QTest::newRow("level not whole")
            << int(F::OnHand) << u"2,5"_s << u"STOK MEVCUT yalnızca tam sayı olabilir"_s;
        QTest::newRow("largest level") << int(F::MinStock) << u"2147483647"_s << QString();
        QTest::newRow("name longer than its column")
            << int(F::Name) << QString(33, u'A') << u"ÜRÜN ADI en çok 32 karakter olabilir"_s;
    }
    void leavingAFieldTellsItsRule()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const auto f = StockItemForm::Field(field);
        typeNew(u"777"_s, {u"SU"_s, u"1"_s, u"2"_s, {}, u"ADET"_s});
        form->setField(f, typed);
        QSignalSpy focused(form.get(), &StockItemForm::focusField);
        // The return value, the message and the focus must agree: accepted means true, no message
        // and the next field, refused means false, one message and the same field.
        QCOMPARE(form->leaveField(f), message.isEmpty());
        QCOMPARE(dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // One focus signal in either case. For "2,5" as the purchase price it names the first sale
        // price, for "abc" it names the purchase price again.
        QCOMPARE(focused.size(), 1);
        QCOMPARE(focused.last().at(0).value<StockItemForm::Field>(),
                 message.isEmpty() ? StockItemForm::Field(f + 1) : f);
        // Walking through the fields writes nothing; an item is stored when it is saved.
        QCOMPARE(items(), 0);
    }

    // The item count beside "Stogunuzda kayıtlı ürün sayısı" follows what the window did.
    void theCountFollowsWhatWasDone_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("count");
        // All cases start from two items, so one more gives 3, one less gives 1, and deleting the
        // stock gives 0.
        QTest::newRow("new item saved") << u"new"_s << 3;
        QTest::newRow("item deleted") << u"delete"_s << 1;
        QTest::newRow("whole stock deleted") << u"delete all"_s << 0;
    }
    void theCountFollowsWhatWasDone()
    {
        QFETCH(QString, operation);
        QFETCH(int, count);
        stockItem(u"1"_s, u"BİR"_s).add(*db);
        const int two = stockItem(u"2"_s, u"İKİ"_s).add(*db);
        db->commit();
        form->open();
        QCOMPARE(form->itemCount(), 2);
        // Connected after open(), so the signals counted come from the operation itself.
        QSignalSpy counted(form.get(), &StockItemForm::countChanged);
        if (operation == u"new"_s) {
            typeNew(u"3"_s, {u"ÜÇ"_s, u"1"_s, u"2"_s, {}, u"ADET"_s});
            dialogs.answerNo();
            form->save();
        } else if (operation == u"delete"_s) {
            form->show(two);
            form->deleteCurrent();
        } else {
            dialogs.answerText(testdb::managerPassword);
            form->deleteAll();
        }
        // Three places have to agree: the rows in the database, the number the form holds, and the
        // number it last announced to the window.
        QCOMPARE(items(), count);
        QCOMPARE(form->itemCount(), count);
        QVERIFY(!counted.isEmpty());
        QCOMPARE(counted.last().at(0).toInt(), count);
    }

    void aCodeLongerThanItsColumnIsRefusedAtThePrompt()
    {
        // One character beyond the limit of 22. The code is refused before an item is begun, so
        // the form stays in browsing and no field has to be cleared.
        dialogs.answerText(QString(23, u'1'));
        form->startNewOrEdit();
        QCOMPARE(dialogs.lastMessage(), u"Ürün barkodu en çok 22 karakter olabilir"_s);
        QCOMPARE(form->mode(), StockItemForm::Mode::Browsing);
    }

    void salePriceBelowCostWarnsAndKeepsTheItem()
    {
        // Bought at 50 and sold at 45. The price is odd but allowed, so the warning comes in
        // addition to the save and does not replace it.
        typeNew(u"888"_s, {u"PEYNİR"_s, u"50"_s, u"45"_s, {}, u"KİLO"_s});
        dialogs.answerNo();
        form->save();
        QCOMPARE(items(), 1);
        QVERIFY(dialogs.messages().contains(
            u"Alış fiyatı satış fiyatından daha yüksek  bilerek girmediyseniz lütfen düzeltin"_s));
    }

    void correctingAnItemThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("deletedElsewhere"); // else: its code changed to another item's
        QTest::newRow("code of another item") << false;
        QTest::newRow("deleted by another till") << true;
    }
    void correctingAnItemThatCannotBeWritten()
    {
        QFETCH(bool, deletedElsewhere);
        const int milk = stockItem(u"100"_s, u"SÜT"_s).prices(1, 2).type(u"ADET"_s).add(*db);
        stockItem(u"200"_s, u"YOĞURT"_s).prices(1, 2).add(*db);
        db->commit();
        dialogs.answerText(u"100"_s);
        form->startNewOrEdit();
        // The form holds the item by its key, not by its code. Changing the code of SÜT to 200
        // therefore tries to rename it onto YOĞURT.
        form->setField(StockItemForm::Barcode, u"200"_s);
        // The item disappears while it is open here. The second connection ends with this block,
        // before the form tries to save.
        if (deletedElsewhere) {
            Database other;
            other.open(db->path(), testdb::password());
            other.execute(u"DELETE FROM STOK WHERE STK_IDN = ?"_s, {milk});
        }
        form->save();
        if (deletedElsewhere) {
            // There is nothing left to correct, so the form gives the item up and returns to
            // browsing. The one remaining item is YOĞURT.
            QCOMPARE(dialogs.lastMessage(), u"Stok Bulunamadı"_s);
            QCOMPARE(form->mode(), StockItemForm::Mode::Browsing);
            QCOMPARE(items(), 1);
        } else {
            QCOMPARE(dialogs.errors(),
                     QStringList{u"BU ÜRÜN ZATEN KAYITLI YANLIZCA DÜZELTME YABABİLİRSİNİZ "_s});
            // A clash of codes can be mended by typing another one, so the form stays in editing,
            // and the stored row keeps its old code 100.
            QCOMPARE(form->mode(), StockItemForm::Mode::Editing);
            QCOMPARE(db->queryOne(u"SELECT STOK_BARKOD FROM STOK WHERE STK_IDN = ?"_s, {milk})
                         ->text(u"STOK_BARKOD"_s),
                     u"100"_s);
        }
    }

    // What the shelf labels follow: each sale price that a save changes is kept with
    // its old and new value, the time and the user; a save that is refused keeps none.
    void savingKeepsThePriceHistory_data()
    {
        QTest::addColumn<QString>("sale1");
        QTest::addColumn<QString>("sale2");
        QTest::addColumn<bool>("refused");        // the code typed is another item's
        QTest::addColumn<QStringList>("history"); // "list: old -> new"
        // The item starts with sale prices 12 and 9. Typing 13,5 and 9 changes the first list
        // alone, so there is one row, for list 1, from 12 to 13.5.
        QTest::newRow("first price") << u"13,5"_s << u"9"_s << false << QStringList{u"1: 12 -> 13.5"_s};
        QTest::newRow("second price set") << u"12"_s << u"9,25"_s << false << QStringList{u"2: 9 -> 9.25"_s};
        QTest::newRow("both") << u"14"_s << u"10"_s << false
                              << QStringList{u"1: 12 -> 14"_s, u"2: 9 -> 10"_s};
        // Emptying the second price is a change as well; its new value is NULL, written here as
        // "-".
        QTest::newRow("second price emptied") << u"12"_s << QString() << false << QStringList{u"2: 9 -> -"_s};
        // The item is saved, but with both prices as they were, so the history gets no row.
        QTest::newRow("only the name") << u"12"_s << u"9"_s << false << QStringList{};
        QTest::newRow("refused save") << u"15"_s << u"9"_s << true << QStringList{};
    }
    void savingKeepsThePriceHistory()
    {
        QFETCH(QString, sale1);
        QFETCH(QString, sale2);
        QFETCH(bool, refused);
        const int milk = stockItem(u"100"_s, u"SÜT"_s).prices(8, 12, 9).type(u"ADET"_s).add(*db);
        stockItem(u"200"_s, u"YOĞURT"_s).prices(1, 2).add(*db);
        db->commit();
        // The name that the history rows are to carry as KASIYER.
        form->setUser(u"AYSE"_s);
        dialogs.answerText(u"100"_s);
        form->startNewOrEdit();
        form->setField(StockItemForm::Name, u"GÜNLÜK SÜT"_s);
        form->setField(StockItemForm::Sale1, sale1);
        form->setField(StockItemForm::Sale2, sale2);
        // A refused save does not ask about another item. An answer queued for it would be left
        // over and fail in cleanup().
        if (refused)
            form->setField(StockItemForm::Barcode, u"200"_s);
        else
            dialogs.answerNo();
        form->save();
        QStringList stored;
        // Sorted by the key of the history, which puts list 1 before list 2 when one save changes
        // both prices.
        for (const Row& r : db->query(u"SELECT * FROM FIYATGECMISI ORDER BY FGID"_s)) {
            QCOMPARE(r.integer(u"STK_IDN"_s), milk);
            QCOMPARE(r.text(u"KASIYER"_s), u"AYSE"_s);
            // Compared with the full time of the clock, not just with its day as for the item's
            // entry date.
            QCOMPARE(r.dateTime(u"TARIH"_s), clock.now());
            const auto price = [&r](const QString& c) {
                // Tells a missing price from a price of 0. QString::number writes a point and no
                // trailing zeros, hence "13.5" and "12" in the table.
                return r.isNull(c) ? u"-"_s : QString::number(r.number(c));
            };
            stored << u"%1: %2 -> %3"_s.arg(r.integer(u"LISTE"_s))
                          .arg(price(u"ESKIFIYAT"_s), price(u"YENIFIYAT"_s));
        }
        QFETCH(QStringList, history);
        QCOMPARE(stored, history);
    }

    void aNewItemsPricesStartItsHistory()
    {
        typeNew(u"8691234"_s, {u"ÇAY 500 G"_s, u"10,5"_s, u"14,25"_s, {}, u"ADET"_s});
        dialogs.answerNo();
        form->save();
        const QList<Row> rows = db->query(u"SELECT * FROM FIYATGECMISI"_s);
        // One row, because the second sale price was left empty and a price that is not there
        // starts no history.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().integer(u"STK_IDN"_s), form->currentId());
        QCOMPARE(rows.first().integer(u"LISTE"_s), 1);
        // Nothing came before the first price, so the old value is NULL and not 0.
        QVERIFY(rows.first().isNull(u"ESKIFIYAT"_s));
        QCOMPARE(rows.first().number(u"YENIFIYAT"_s), 14.25);
    }

    // Another till sells while the item is open here: the save moves the level
    // by what was typed, so the sale is kept.
    void savingKeepsWhatAnotherTillSold_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("typed"); // null: the level is left as shown
        QTest::addColumn<double>("expected");
        // The other till sells 3, so the stored 10 is 7 when the save comes. The user changed
        // nothing, and writing the 10 shown in the form would undo the sale.
        QTest::newRow("level unchanged") << QVariant(10.0) << QString() << 7.0;
        // Typing 15 over the 10 that was read means 5 more, and 7 + 5 = 12.
        QTest::newRow("typed correction") << QVariant(10.0) << u"15"_s << 12.0;
        QTest::newRow("typed back to what was read") << QVariant(10.0) << u"10"_s << 7.0;
        // A missing level counts as 0 once it is moved: 0 - 3 = -3, and saving the empty field
        // must not wipe that out.
        QTest::newRow("no level, left empty") << QVariant() << QString() << -3.0;
        // From no level to 4 is a move of 4, and -3 + 4 = 1.
        QTest::newRow("no level, one typed") << QVariant() << u"4"_s << 1.0;
    }
    void savingKeepsWhatAnotherTillSold()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        auto item = stockItem(u"300"_s, u"ÇAY"_s).prices(1, 2).type(u"ADET"_s);
        // Left out for the last two cases, so that the item starts without a level and not with
        // one of 0.
        if (stored.isValid())
            item.stock(stored.toDouble());
        const int id = item.add(*db);
        db->commit();
        dialogs.answerText(u"300"_s);
        form->startNewOrEdit();
        QCOMPARE(form->mode(), StockItemForm::Mode::Editing);
        {
            Database other;
            other.open(db->path(), testdb::password());
            // The sale falls between opening the item and saving it, the moment at which the level
            // shown in the form becomes outdated.
            QVERIFY(StockCatalog(other).moveLevel(id, -3));
        }
        // A null text means that the field is not touched at all, which differs from typing the
        // old number again; both have to give 7.
        if (!typed.isNull())
            form->setField(StockItemForm::OnHand, typed);
        dialogs.answerNo();
        form->save();
        QVERIFY(dialogs.errors().isEmpty());
        db->commit();
        QCOMPARE(db->queryOne(u"SELECT STOK_MEVCUTU FROM STOK WHERE STK_IDN = ?"_s, {id})
                     ->number(u"STOK_MEVCUTU"_s),
                 expected);
    }

    // Two tills that both found the code free: the second save is refused by the
    // engine and shown; no second item appears.
    void twoTillsSavingOneCodeMakeOneItem()
    {
        Database other;
        other.open(db->path(), testdb::password());
        ScriptedDialogs otherDialogs;
        StockItemForm otherForm(other, otherDialogs, clock, {});

        // Both forms ask for the code before either saves, so both find 999 free and go into
        // inserting. With a save in between, the second would open the stored item and the clash
        // would not arise.
        typeNew(u"999"_s, {u"SU"_s, u"1"_s, u"2"_s, {}, u"ADET"_s});
        otherDialogs.answerText(u"999"_s);
        otherForm.startNewOrEdit();
        otherForm.setField(StockItemForm::Name, u"MADEN SUYU"_s);
        otherForm.setField(StockItemForm::Purchase, u"1"_s);
        otherForm.setField(StockItemForm::Sale1, u"3"_s);
        otherForm.setField(StockItemForm::SaleType, u"ADET"_s);

        dialogs.answerNo();
        // The first save succeeds and uses up the No. The second form has no answer queued, as its
        // save is expected to fail.
        form->save();
        otherForm.save();
        QCOMPARE(otherDialogs.errors(),
                 QStringList{u"BU ÜRÜN ZATEN KAYITLI YANLIZCA DÜZELTME YABABİLİRSİNİZ "_s});
        // The second user keeps the typed item and can save it under another code.
        QCOMPARE(otherForm.mode(), StockItemForm::Mode::Inserting);
        QVERIFY(otherForm.saveVisible());
        other.commit();
        QCOMPARE(items(), 1);
        // The first item stands as saved; the refused MADEN SUYU neither replaced nor changed it.
        QCOMPARE(db->queryOne(u"SELECT STK_ADI FROM STOK"_s)->text(u"STK_ADI"_s), u"SU"_s);
    }

    // The other till's row is not committed yet: the engine refuses at once
    // rather than letting both in.
    void aCodeBeingSavedElsewhereIsRefused()
    {
        Database other;
        other.open(db->path(), testdb::password());
        // Left uncommitted until the attempt below is over, so the code is being stored but is not
        // settled yet.
        stockItem(u"4444"_s, u"ELMA"_s).add(other);
        StockItemFields f;
        f.barcode = u"4444"_s;
        f.name = u"ARMUT"_s;
        try {
            // Goes straight to the catalog and past the form's own search for the code, so the
            // refusal has to come from the database.
            StockCatalog(*db).insert(f, {clock.now(), {}});
            QFAIL("a second item with the code was written");
        } catch (const DatabaseError& e) {
            // Two answers are right: 23000 is a violated constraint and 40001 a conflict between
            // transactions. Which one comes depends on how the engine meets the uncommitted row.
            QVERIFY2(e.sqlState() == u"23000"_s || e.sqlState() == u"40001"_s, e.what());
        }
        other.commit();
        db->commit();
        QCOMPARE(items(), 1);
    }

    void value_data()
    {
        QTest::addColumn<QString>("saleType");
        QTest::addColumn<double>("onHand");
        QTest::addColumn<double>("purchase");
        QTest::addColumn<double>("adds");
        // Levels of KİLO items are in grams and prices are per kilo: 2500 / 1000 * 40 = 100.
        QTest::newRow("KİLO 2500 g at 40") << u"KİLO"_s << 2500.0 << 40.0 << 100.0;
        QTest::newRow("ADET 3 at 40") << u"ADET"_s << 3.0 << 40.0 << 120.0;
        // A level below zero adds 0 and does not lower the value of the other stock.
        QTest::newRow("level -5") << u"ADET"_s << -5.0 << 40.0 << 0.0;
        QTest::newRow("level 0") << u"KİLO"_s << 0.0 << 40.0 << 0.0;
        // Just KİLO and ADET say how level and price belong together; an item of another type or
        // of none adds nothing.
        QTest::newRow("another sale type") << u"PAKET"_s << 10.0 << 40.0 << 0.0;
        QTest::newRow("no sale type") << QString() << 10.0 << 40.0 << 0.0;
    }
    void value()
    {
        QFETCH(QString, saleType);
        QFETCH(double, onHand);
        QFETCH(double, purchase);
        QFETCH(double, adds);
        // A fixed item beside the case shows that the case adds, not replaces.
        stockItem(u"1"_s, u"SABİT"_s).type(u"ADET"_s).prices(2.5, 3).stock(2).add(*db);
        auto item = stockItem(u"2"_s, u"DENEME"_s).prices(purchase, 50).stock(onHand);
        if (!saleType.isNull())
            item.type(saleType);
        item.add(*db);
        db->commit();
        QCOMPARE(StockCatalog(*db).value(), 5 + adds);
        // The catalog gives the number and the form the text made from it, so both are checked for
        // the same stock.
        form->computeValue();
        QCOMPARE(form->value(), formatStockValue(5 + adds));
    }

    void valueFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 220.0 << u"220"_s;
        QTest::newRow("one decimal") << 220.5 << u"220,5"_s;
        QTest::newRow("rounded to two") << 12.346 << u"12,35"_s;
        // No zero is written before the comma, and an amount of zero gives an empty text.
        QTest::newRow("below one") << 0.25 << u",25"_s;
        QTest::newRow("zero is empty") << 0.0 << QString();
    }
    void valueFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(formatStockValue(value), shown);
    }

    void negativeWalk_data()
    {
        QTest::addColumn<bool>("belowCost"); // BAL is priced below cost
        QTest::addColumn<QString>("password");
        QTest::addColumn<QList<double>>("levels"); // AYRAN, BAL, ÇAY afterwards
        // The walk goes by name: AYRAN, BAL, ÇAY. BAL costs 10 and sells at 9, so the walk stops
        // there, after BAL's own level has been set to 0. ÇAY is not reached and keeps -4.
        QTest::newRow("stops at the item below cost")
            << true << testdb::managerPassword << QList<double>{0, 0, -4};
        QTest::newRow("walks to the end") << false << testdb::managerPassword << QList<double>{0, 0, 0};
        QTest::newRow("wrong password") << true << u"yanlış"_s << QList<double>{-3, -2, -4};
    }
    void negativeWalk()
    {
        QFETCH(bool, belowCost);
        QFETCH(QString, password);
        QFETCH(QList<double>, levels);
        stockItem(u"C"_s, u"ÇAY"_s).prices(5, 1).stock(-4).add(*db); // after BAL in name order
        stockItem(u"A"_s, u"AYRAN"_s).prices(1, 2).stock(-3).add(*db);
        const int honey = stockItem(u"B"_s, u"BAL"_s).prices(10, belowCost ? 9 : 11).stock(-2).add(*db);
        stockItem(u"D"_s, u"DUZ"_s).prices(1, 2).stock(7).add(*db);
        db->commit();
        // ÇAY costs 5 and sells at 1, which would stop the walk as well. A sale price of 6 clears
        // the way to the end; in the other cases it is not reached.
        if (!belowCost)
            db->execute(u"UPDATE STOK SET STK_SATIS = 6 WHERE STOK_BARKOD = 'C'"_s);
        db->commit();
        // The confirmation comes first and the manager's password after it, so a wrong password is
        // refused at the second question.
        dialogs.answerYes();
        dialogs.answerText(password);
        form->resetNegatives();
        QVERIFY(dialogs.shown().first().destructive); // the box opens on "Hayır"
        QCOMPARE((QList<double>{level(u"A"_s), level(u"B"_s), level(u"C"_s)}), levels);
        // DUZ has a positive level, which resetting the negative ones must leave alone.
        QCOMPARE(level(u"D"_s), 7.0);
        if (password != testdb::managerPassword) {
            QCOMPARE(dialogs.lastMessage(), u"yetkili degilsiniz"_s);
        } else if (belowCost) {
            QCOMPARE(dialogs.lastMessage(), u"Alış fiyatı satış fiyatından daha yüksek düzeltin"_s);
            // The walk leaves the user on the item that stopped it, opened for editing, so that
            // its price can be corrected there.
            QCOMPARE(form->currentId(), honey);
            QCOMPARE(form->mode(), StockItemForm::Mode::Editing);
        }
    }

    void wholeStockOperationsAskTheManager_data()
    {
        QTest::addColumn<bool>("deleteAll");
        QTest::addColumn<QString>("password");
        QTest::newRow("reset levels") << false << testdb::managerPassword;
        QTest::newRow("reset levels, wrong password") << false << u"x"_s;
        QTest::newRow("delete all") << true << testdb::managerPassword;
        QTest::newRow("delete all, wrong password") << true << u"x"_s;
    }
    void wholeStockOperationsAskTheManager()
    {
        QFETCH(bool, deleteAll);
        QFETCH(QString, password);
        // Keys far apart: the work runs in several statements.
        stockItem(u"1"_s, u"BİR"_s).id(3).stock(5).add(*db);
        stockItem(u"2"_s, u"İKİ"_s).id(12000).stock(-6).add(*db);
        db->commit();
        QSignalSpy progress(form.get(), &StockItemForm::progress);
        const bool right = password == testdb::managerPassword;
        if (!deleteAll) {
            dialogs.answerYes();
            dialogs.answerText(password);
            form->resetLevels();
            // The notice that the program will not respond for a while is shown before the
            // question, which puts the confirmation at index 1.
            QCOMPARE(dialogs.shown().at(1).kind, ScriptedDialogs::Shown::Confirm);
            QVERIFY(dialogs.shown().at(1).destructive); // the box opens on "Hayır"
            QCOMPARE(dialogs.messages().first(),
                     u"program birsüre çevap vermeyecek \nişlemin bittigi size bildirilecek"_s);
            // Positive and negative levels both become 0, in contrast to the walk over the
            // negative ones.
            QCOMPARE(level(u"1"_s), right ? 0.0 : 5.0);
            QCOMPARE(level(u"2"_s), right ? 0.0 : -6.0);
        } else {
            // Deleting the whole stock asks for the password alone, with no yes or no before it.
            dialogs.answerText(password);
            form->deleteAll();
            QCOMPARE(items(), right ? 0 : 2);
        }
        // A finished deletion says nothing, hence the empty text, while a finished reset reports
        // its end. A wrong password gives the same refusal for both.
        QCOMPARE(dialogs.lastMessage(),
                 right ? (deleteAll ? QString() : u"işlem bitti"_s) : u"yetkili degilsiniz"_s);
        if (right) {
            // The first argument reaches the second at the end, 2 of 2, so a progress bar is
            // filled when the work is done.
            QVERIFY(progress.size() >= 2);
            QCOMPARE(progress.last().at(0).toInt(), 2);
            QCOMPARE(progress.last().at(1).toInt(), 2);
        }
    }

    // Another till holds the second item: the reset is refused there and the
    // first item, already done by then, is as it was.
    void aRefusedResetLeavesTheStockAsItWas()
    {
        stockItem(u"1"_s, u"BİR"_s).id(3).stock(5).add(*db);
        stockItem(u"2"_s, u"İKİ"_s).id(12000).stock(6).add(*db);
        db->commit();
        Database other;
        other.open(db->path(), testdb::password());
        // The change is not committed, so the row of the second item stays held while the reset
        // runs.
        other.execute(u"UPDATE STOK SET STK_ADI = 'IKI' WHERE STK_IDN = 12000"_s);
        dialogs.answerYes();
        dialogs.answerText(testdb::managerPassword);
        form->resetLevels();
        QCOMPARE(dialogs.errors().size(), 1);
        other.commit();
        db->commit();
        // Still 5: the statements of one reset belong together, and a refusal in a later one takes
        // back those before it.
        QCOMPARE(level(u"1"_s), 5.0);
        QCOMPARE(level(u"2"_s), 6.0);
    }

    void pictureKeyNumber_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        const QString range = u" hızlısatış tuşlarına ait  barkodlar 1 ile 43 arasıdır kullanamazsınız!"_s;
        QTest::newRow("1") << u"1"_s << QString();
        QTest::newRow("43") << u"43"_s << QString();
        QTest::newRow("0") << u"0"_s << range;
        QTest::newRow("44") << u"44"_s << range;
        QTest::newRow("text") << u"on"_s << range;
        QTest::newRow("empty") << QString() << u"tuş noyu boş geçemezsiniz"_s;
    }
    void pictureKeyNumber()
    {
        QFETCH(QString, key);
        QFETCH(QString, refusal);
        QSignalSpy named(form.get(), &StockItemForm::pictureKeyNamed);
        QSignalSpy picture(form.get(), &StockItemForm::pictureKeyPicture);
        dialogs.answerText(key);
        // The further questions come just for an accepted number. After a refusal their answers
        // would stay in the queue and fail in cleanup().
        if (refusal.isEmpty()) {
            dialogs.answerText(u"SU"_s);
            dialogs.answerText(u"8690000000011"_s);
            dialogs.answerText(u"/tmp/resim/su.bmp"_s);
        }
        form->assignPictureKey();
        // The form keeps the number as it was typed, even when it is refused.
        QCOMPARE(form->keyNumber(), key);
        if (!refusal.isEmpty()) {
            QCOMPARE(dialogs.lastMessage(), refusal);
            QCOMPARE(named.size(), 0);
            return;
        }
        const auto r =
            db->queryOne(u"SELECT TUSISMI, TBARKOD, VERIYOLU FROM HTUS WHERE TUSNO = ?"_s, {key.toInt()});
        QVERIFY(r);
        QCOMPARE(r->text(u"TUSISMI"_s), u"SU"_s);
        QCOMPARE(r->text(u"TBARKOD"_s), u"8690000000011"_s);
        QCOMPARE(r->text(u"VERIYOLU"_s), u"/tmp/resim/su.bmp"_s);
        QCOMPARE(named.size(), 1);
        QCOMPARE(picture.size(), 1);
        // The second argument of the signal is the path of the picture, the same text that went
        // into VERIYOLU.
        QCOMPARE(picture.first().at(1).toString(), u"/tmp/resim/su.bmp"_s);
    }

    // A key's name or code longer than its column is refused before anything is written.
    void pictureKeyTextLongerThanItsColumn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("refusal");
        // Both texts are one character over their limit, 41 against 40 and 31 against 30.
        QTest::newRow("name") << QString(41, u'A') << u"1"_s
                              << u"hızlı satış tuşu ismi en çok 40 karakter olabilir; işlem yapılmadı."_s;
        QTest::newRow("code") << u"SU"_s << QString(31, u'1')
                              << u"barkod no gir en çok 30 karakter olabilir; işlem yapılmadı."_s;
    }
    void pictureKeyTextLongerThanItsColumn()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, refusal);
        QSignalSpy named(form.get(), &StockItemForm::pictureKeyNamed);
        // Taken beforehand to compare with, whether or not the copy of the store holds a row for
        // key 7.
        const auto before = db->queryOne(u"SELECT TUSISMI, TBARKOD FROM HTUS WHERE TUSNO = 7"_s);
        dialogs.answerText(u"7"_s);
        dialogs.answerText(name);
        // Both answers must be used up even when the name is the bad one, so the lengths are
        // judged after the code has been asked for. The picture is no longer asked for, and no
        // answer is queued for it.
        dialogs.answerText(code);
        form->assignPictureKey();
        QCOMPARE(dialogs.messages(), QStringList{refusal});
        QCOMPARE(named.size(), 0);
        const auto after = db->queryOne(u"SELECT TUSISMI, TBARKOD FROM HTUS WHERE TUSNO = 7"_s);
        QCOMPARE(bool(after), bool(before));
        if (after) {
            QCOMPARE(after->text(u"TUSISMI"_s), before->text(u"TUSISMI"_s));
            QCOMPARE(after->text(u"TBARKOD"_s), before->text(u"TBARKOD"_s));
        }
    }

    void pictureKeyWithoutAPictureItCanKeep_data()
    {
        QTest::addColumn<QString>("file"); // null: the dialog was cancelled
        QTest::addColumn<QString>("message");
        QTest::newRow("no file chosen")
            << QString() << u"Geçerli bir resim dosyası seçmediniz. işlem iptal edilecek"_s;
        // 11 characters of folder, 40 of name and 4 of ending make 55, over the limit of 50.
        QTest::newRow("a path longer than its column")
            << u"/tmp/resim/"_s + QString(40, u'a') + u".bmp"_s
            << u"Resim dosyasının yolu en çok 50 karakter olabilir. işlem iptal edilecek"_s;
    }
    void pictureKeyWithoutAPictureItCanKeep()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        // Gives the key a known earlier picture, which has to survive when the new one is not
        // taken.
        db->execute(u"UPDATE HTUS SET VERIYOLU = 'eski.bmp' WHERE TUSNO = 7"_s);
        db->commit();
        dialogs.answerText(u"7"_s);
        dialogs.answerText(u"SU"_s);
        dialogs.answerText(u"8690000000011"_s);
        if (file.isNull())
            dialogs.answerCancel();
        else
            dialogs.answerText(file);
        form->assignPictureKey();
        QCOMPARE(dialogs.lastMessage(), message);
        const auto r = db->queryOne(u"SELECT TBARKOD, VERIYOLU FROM HTUS WHERE TUSNO = 7"_s);
        // Name and code are stored before the picture is asked for, so a cancelled picture leaves
        // the new code in place and the old path beside it.
        QCOMPARE(r->text(u"TBARKOD"_s), u"8690000000011"_s);
        QCOMPARE(r->text(u"VERIYOLU"_s), u"eski.bmp"_s);
    }
};

QTEST_GUILESS_MAIN(TestStockItemForm)
#include "tst_stockitemform.moc"
