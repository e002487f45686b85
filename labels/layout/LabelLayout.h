#pragma once

#include "LabelSettings.h"
#include "common/report/Report.h"
#include "common/report/ReportLayout.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The texts of one label.
struct LabelTexts {
    QString barcode, stockCode, name, price, message;
    // What the price-label rules ask for; printed where the settings tick them.
    QString grossPrice, unitPrice, priceDate, origin;
};

// What one run prints on every label.
struct LabelContent {
    QString barcode, stockCode, name, price, message; // trimmed when printed
    QString grossPrice, unitPrice, priceDate, origin; // printed as the settings say
    bool printStockCode = false, printName = true, printPrice = true, printMessage = false;
    int columns = 1; // labels side by side
    int rows = 1;    // label rows
    // A batch of different labels instead: one each, `columns` to a row in
    // this order; the texts above and `rows` are then not used.
    QList<LabelTexts> batch;
};

// The 58 x 37 mm label page: one detail band per label row, `columns` labels
// side by side in it, each a copy of the same texts and EAN-13 barcode.
//
// A part that does not lie inside the printable area is named in
// `outside` ("Fiyat", "Barkod (2. kolon)"): a text prints as far as the page
// reaches, a barcode only whole, since a cut one does not scan.
class LabelLayout {
public:
    static ReportFont font(); // Tahoma, bold, 15 pixels

    struct Result {
        Report report;
        QStringList outside;
    };
    static Result build(const LabelSettings& settings, const LabelContent& content);
    static ReportDocument layout(const LabelSettings& settings, const LabelContent& content,
                                 QStringList* outside = nullptr, const QDateTime& printedAt = {});
};
