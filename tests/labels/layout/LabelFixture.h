/*
 * Gives a label test a small store to work on: a database copy with six added items, scripted
 * dialogs, a temporary folder for the settings file and the PDFs, and a label form opened on them.
 * usualLabel and everyPartLabel build the layouts that go into that settings file. The constructor
 * stores the items and the settings before it opens the form; pick then moves the form's list to
 * one item and fills the label from it.
 */
#pragma once

#include "ScriptedDialogs.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/report/ReportOutput.h"
#include "labels/layout/LabelForm.h"

#include <QDir>
#include <QTest>
#include <memory>

// The label of the installed Settings.ini.
inline LabelSettings usualLabel()
{
    using K = LabelSettings;
    LabelSettings s;
    s[K::BarkodGenislik] = 50;
    s[K::BarkodYukseklik] = 16;
    s[K::EtiketX] = 56;
    s[K::EtiketY] = 124;
    s[K::StokKoduX] = 40;
    s[K::StokKoduY] = 6;
    s[K::StokAdiX] = 1;
    s[K::StokAdiY] = 1;
    s[K::FiyatX] = 1;
    s[K::FiyatY] = 6;
    s[K::BarkodX] = 2;
    s[K::BarkodY] = 16;
    s[K::MesajX] = 1;
    s[K::MesajY] = 11;
    return s;
}

// Every part of the label ticked and placed on the 58 x 37 mm label, none over another.
inline LabelSettings everyPartLabel()
{
    using K = LabelSettings;
    // The form adds 2 mm to each position, so the lowest part, the barcode at 26 with a height of
    // 7, ends at 2 + 26 + 7 = 35 of the 37 mm.
    LabelSettings s;
    // The first pair is spelled out to give the list its element type, which the bare braces after
    // it could not do.
    for (const auto& [key, value] : {std::pair{K::BarkodGenislik, 50},
                                     {K::BarkodYukseklik, 7},
                                     {K::EtiketX, 56},
                                     {K::EtiketY, 124},
                                     {K::StokAdiX, 1},
                                     {K::StokAdiY, 1},
                                     {K::StokKoduX, 44},
                                     {K::StokKoduY, 1},
                                     {K::FiyatX, 1},
                                     {K::FiyatY, 6},
                                     {K::Mensei, 1},
                                     {K::MenseiX, 28},
                                     {K::MenseiY, 6},
                                     {K::KdvliFiyat, 1},
                                     {K::KdvliFiyatX, 1},
                                     {K::KdvliFiyatY, 11},
                                     {K::BirimFiyat, 1},
                                     {K::BirimFiyatX, 1},
                                     {K::BirimFiyatY, 16},
                                     {K::FiyatTarihi, 1},
                                     {K::FiyatTarihiX, 1},
                                     {K::FiyatTarihiY, 21},
                                     {K::MesajX, 40},
                                     {K::MesajY, 21},
                                     {K::BarkodX, 2},
                                     {K::BarkodY, 26}})
        s[key] = value;
    return s;
}

// A store with items of every kind and a label window's logic on it,
// printing into a PDF folder.
struct LabelFixture {
    Database db;
    ScriptedDialogs dialogs;
    // Members are built in the order they stand here: output needs dialogs, and settingsPath needs
    // folder.
    ReportOutput output{dialogs};
    QString folder = testdb::tempFolder();
    QString settingsPath = QDir(folder).filePath(QStringLiteral("Settings.ini"));
    // Declared last, so destroyed first, before the database, dialogs and output it was given.
    std::unique_ptr<LabelForm> form;

    explicit LabelFixture(const QString& path = testdb::freshCopy())
    {
        db.open(path, testdb::password());
        const auto item = [this](const char16_t* barcode, const char16_t* name, const char16_t* type,
                                 double sell, int number) {
            stockItem(QString::fromUtf16(barcode), QString::fromUtf16(name))
                .type(QString::fromUtf16(type))
                .prices(1, sell)
                .number(number)
                .add(db);
        };
        // The codes of the KİLO items have 5, 4 and 6 characters: a weighed label takes 5, and the
        // other two serve the refusals.
        item(u"12345", u"KAŞAR PEYNİRİ", u"KİLO", 12.5, 77);
        item(u"1234", u"SUCUK", u"KİLO", 40, 78);
        item(u"123456", u"PASTIRMA", u"KİLO", 90, 79);
        item(u"8690000000111", u"SU 0,5 LT", u"ADET", 2.5, 11);
        item(u"8690000000128", u"İNCE ÇAY", u"ADET", 30, 12);
        item(u"54321", u"YUMURTA KOLİ", u"SAYIM", 1.5, 5);
        db.commit();
        output.setPdfFolderSetting(QDir(folder).filePath(QStringLiteral("pdf")));
        // A missing file reads as zeros and raises no error, so without this stop the tests would
        // go on with an empty layout.
        if (!LabelSettingsFile(settingsPath).write(usualLabel()))
            qFatal("cannot write the label settings");
        form = std::make_unique<LabelForm>(
            LabelForm::Services{db, dialogs, output, LabelSettingsFile(settingsPath)});
        form->open();
    }

    // Stands the list on the item and fills the label from it.
    void pick(const QString& barcode)
    {
        // The item has to be in the list of the current mode. A failed check returns from pick
        // alone: the calling test runs on, already marked as failed.
        QVERIFY2(form->stock().locate(QStringLiteral("STOK_BARKOD"), barcode), qPrintable(barcode));
        form->transfer();
    }
};
