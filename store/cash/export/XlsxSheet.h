#pragma once

#include <QString>
#include <memory>

// One worksheet of a new .xlsx workbook, written row by row: texts as text,
// money as numbers shown with two decimals, levels as whole numbers.
class XlsxSheet {
public:
    enum class Kind { Text, Money, Whole };

    // Nothing is written to path before close().
    XlsxSheet(const QString& path, const QString& sheetName);
    ~XlsxSheet();
    XlsxSheet(const XlsxSheet&) = delete;
    XlsxSheet& operator=(const XlsxSheet&) = delete;

    // row and column count from 0; an empty text or a missing number leaves the cell empty.
    void text(int row, int column, const QString& value);
    void number(int row, int column, double value, Kind kind);
    void freezeTopRow();

    // Writes the file; false with the reason in *error where it cannot.
    bool close(QString* error);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
