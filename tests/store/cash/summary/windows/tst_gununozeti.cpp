#include "../DayFixture.h"
#include "ScriptedDialogs.h"
#include "TestDatabase.h"
#include "WidgetChecks.h"
#include "WindowPrintCases.h"
#include "common/report/ReportOutput.h"
#include "store/cash/summary/windows/TfrmGununOzeti.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

// The day's summary window over a known day: what its charts and lists hold is read from
// their series and rows, not from pixels.
class TestGununOzeti : public QObject {
    Q_OBJECT

    Database db;
    KnownDay day{db};
    ScriptedDialogs dialogs;
    ReportOutput output{dialogs};

    static QStringList column(const QTableView* t, int c)
    {
        QStringList out;
        for (int r = 0; r < t->model()->rowCount(); ++r)
            out << t->model()->index(r, c).data().toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        db.open(testdb::freshCopy(), testdb::password());
        day.write();
    }
    void cleanupTestCase() { db.close(); }

    void drawsTheKnownDay()
    {
        TfrmGununOzeti w(db, day.clock, 5, output, dialogs);
        w.resize(1024, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        const QList<QBarSet*> sets = w.hours->barSets();
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets.at(0)->label(), u"Bugün"_s);
        // From 8 to 20 o'clock: the hours of the store's day.
        QCOMPARE(sets.at(0)->count(), 13);
        QCOMPARE(sets.at(0)->at(9 - 8), 100.0);
        QCOMPARE(sets.at(0)->at(14 - 8), 35.5);
        QCOMPARE(sets.at(0)->at(11 - 8), 0.0);
        QCOMPARE(sets.at(1)->label(), u"Geçen hafta aynı gün"_s);
        QCOMPARE(sets.at(1)->at(9 - 8), 30.0);
        QCOMPARE(sets.at(1)->at(14 - 8), 20.0);

        QStringList slices;
        for (const QPieSlice* s : w.payments->slices())
            slices << u"%1=%2"_s.arg(s->label()).arg(s->value());
        QCOMPARE(slices, (QStringList{u"Nakit 57,00=57"_s, u"Kredi Kartı 60,00=60"_s, u"Cari 25,50=25.5"_s,
                                      u"Kendi Tüketim 4,00=4"_s, u"İade 15,00=15"_s}));

        const QList<QPointF> points = w.days->points();
        QCOMPARE(points.size(), 30);
        QCOMPARE(points.last().y(), 142.5);
        QCOMPARE(points.at(28).y(), 80.0);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(points.first().x())).date(), QDate(2026, 11, 21));

        QCOMPARE(column(w.Grd_EnCokTutar, 0), (QStringList{u"ÇAY"_s, u"SÜT"_s, u"EKMEK"_s}));
        QCOMPARE(column(w.Grd_EnCokTutar, 1), (QStringList{u"80,00"_s, u"40,00"_s, u"25,00"_s}));
        QCOMPARE(column(w.Grd_EnCokMiktar, 0), (QStringList{u"EKMEK"_s, u"SÜT"_s, u"ÇAY"_s}));
        QCOMPARE(column(w.Grd_Siparis, 0), (QStringList{u"SÜT"_s, u"ŞEKER"_s, u"ÇAY"_s}));
        QCOMPARE(column(w.Grd_LimitAsan, 0), (QStringList{u"AYŞE"_s, u"AHMET"_s}));
        QCOMPARE(w.Lbl_Alacak->text(), u"Müşterilerden alacak: 1640,00 TL"_s);
        QVERIFY2(w.Lbl_Guncelleme->text().contains(u"Saati kaydedilmemiş satışlar: 7,00 TL"_s),
                 qPrintable(w.Lbl_Guncelleme->text()));

        const QStringList faults = widgetcheck::cutCaptions(&w) + widgetcheck::unnamedControls(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Left open, the window reads the store again every minute: a sale made at the counter
    // meanwhile shows without a press.
    void readsAgainEveryMinute()
    {
        TfrmGununOzeti w(db, day.clock, 5, output, dialogs);
        w.show();
        QCOMPARE(w.m_timer->interval(), 60 * 1000);
        QVERIFY(w.m_timer->isActive());
        QCOMPARE(w.hours->barSets().at(0)->at(15 - 8), 0.0);
        db.execute(u"INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, SATZAMANI, TUTAR, KIME, SAT_SEKLI) VALUES "
                   u"(900, 900, CAST('2026-12-20' AS DATE), CAST('2026-12-20 15:10' AS TIMESTAMP), 33, 'x', "
                   u"'Pesin')"_s);
        db.commit();
        QVERIFY(QMetaObject::invokeMethod(w.m_timer, "timeout"));
        QCOMPARE(w.hours->barSets().at(0)->at(15 - 8), 33.0);
        QCOMPARE(w.days->points().last().y(), 142.5 + 33);
        db.execute(u"DELETE FROM SATIS WHERE SATIS_ID = 900"_s);
        db.commit();
    }

    // The store gone while the window stands open (the server stopped, the network lost): the
    // figures shown stay, the window says why they are old, and the next minute tries again.
    void survivesALostConnection()
    {
        const QString store = testdb::freshCopy();
        Database lost;
        lost.open(store, testdb::password());
        KnownDay(lost).write();
        TfrmGununOzeti w(lost, day.clock, 5, output, dialogs);
        w.show();
        lost.close();
        QVERIFY(QMetaObject::invokeMethod(w.m_timer, "timeout"));
        QVERIFY2(w.Lbl_Guncelleme->text().startsWith(u"Özet okunamadı"_s),
                 qPrintable(w.Lbl_Guncelleme->text()));
        QCOMPARE(w.hours->barSets().at(0)->at(9 - 8), 100.0);
        QVERIFY(w.m_timer->isActive());
        lost.open(store, testdb::password());
        QVERIFY(QMetaObject::invokeMethod(w.m_timer, "timeout"));
        QVERIFY2(w.Lbl_Guncelleme->text().contains(u"her dakika yenilenir"_s),
                 qPrintable(w.Lbl_Guncelleme->text()));
    }

    // "Yazdır": the window on one A4 page, to the PDF folder, the printer, or a word where
    // there is none; the page read back from the folder carries the day's figures.
    void printsOnOnePage_data() { windowprint::addRows(); }
    void printsOnOnePage()
    {
        windowprint::Case c = windowprint::Case::fetch();
        output.setPdfFolderSetting(c.folderSetting());
        TfrmGununOzeti w(db, day.clock, 5, output, dialogs);
        w.setPrinterSetup(&c.setup);
        w.resize(1024, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        dialogs.clear();
        QTest::mouseClick(w.Btn_Yazdir, Qt::LeftButton);
        c.verify(dialogs, u"Günün Özeti: 20.12.2026"_s);
        if (c.lands != windowprint::InFolder)
            return;
        const QString pdf = QDir(c.folder).filePath(QDir(c.folder).entryList(QDir::Files).first());
        const QString page = testpdf::text(pdf);
        for (const QString& shown : {u"Müşterilerden alacak: 1640,00 TL"_s, u"AYŞE"_s, u"400,00"_s,
                                     u"ŞEKER"_s, u"ÇAY"_s, u"80,00"_s, u"EKMEK"_s})
            QVERIFY2(page.contains(shown), qPrintable(shown + u" not in:\n"_s + page));
        // Each chart is a picture on the page, sharper than the screen shows it: drawn as
        // shapes at the printer's resolution the legends lost their texts.
        QProcess images;
        images.start(u"pdfimages"_s, {u"-list"_s, pdf});
        QVERIFY(images.waitForFinished(30000));
        QList<int> widths;
        for (const QString& line : QString::fromUtf8(images.readAllStandardOutput()).split(u'\n')) {
            const QStringList cells = line.simplified().split(u' ');
            if (cells.size() > 4 && cells.at(2) == u"image"_s)
                widths << cells.at(3).toInt();
        }
        for (const QChartView* chart : {w.Cht_Saatler, w.Cht_Odemeler, w.Cht_Gunler})
            QVERIFY2(widths.contains(chart->width() * 3), qPrintable(chart->objectName()));
    }
};

QTEST_MAIN(TestGununOzeti)
#include "tst_gununozeti.moc"
