#pragma once

#include "XlsxSheet.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The fixed lists of the export window: the query each shows, its key and
// the columns that reach the spreadsheet.
enum class StockView { Opening, All, Weighed, ByBarcode, BelowMinimum };

struct StockColumn {
    QString name;  // column of the list as the engine reports it
    QString title; // what the grid shows above it and the sheet's header row holds
    XlsxSheet::Kind kind = XlsxSheet::Kind::Text;
};

struct StockViewDef {
    StockView view;
    QString button; // caption of the button that chooses it; empty for the opening list
    QString key;    // shown in the window's key label
    QString sql;
    QVariantList params;
    QList<StockColumn> grid;     // in list order
    QList<StockColumn> exported; // in sheet order
};

const StockViewDef& stockView(StockView view);
const QList<StockView>& chosenViews(); // the views with a button, in button order
