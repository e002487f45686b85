/*
 * Writes one worksheet through libxlsxwriter, whose handles and first error live in Impl. The
 * constructor opens the workbook and sets the number formats, text() and number() fill cells in
 * row order, and close() saves the file and reports the earliest failure. If the workbook could
 * not be created, the writing calls do nothing and close() returns false.
 */
#include "XlsxSheet.h"

#include <xlsxwriter.h>

struct XlsxSheet::Impl {
    QByteArray path;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* money = nullptr;
    lxw_format* whole = nullptr;
    lxw_error firstError = LXW_NO_ERROR;

    void note(lxw_error e)
    {
        // Later errors are often only consequences, so the first one is kept for close().
        if (e != LXW_NO_ERROR && firstError == LXW_NO_ERROR)
            firstError = e;
    }
};

XlsxSheet::XlsxSheet(const QString& path, const QString& sheetName) : d(std::make_unique<Impl>())
{
    d->path = path.toUtf8();
    // Rows arrive in order, so the workbook need not hold them all in memory.
    lxw_workbook_options options{};
    // A row is flushed once a later one begins, so its cells can no longer be written.
    options.constant_memory = LXW_TRUE;
    d->book = workbook_new_opt(d->path.constData(), &options);
    if (!d->book)
        return;
    d->sheet = workbook_add_worksheet(d->book, sheetName.toUtf8().constData());
    d->money = workbook_add_format(d->book);
    format_set_num_format(d->money, "0.00");
    d->whole = workbook_add_format(d->book);
    format_set_num_format(d->whole, "0");
}

XlsxSheet::~XlsxSheet()
{
    if (d->book) {
        QString ignored;
        close(&ignored);
    }
}

void XlsxSheet::text(int row, int column, const QString& value)
{
    if (!d->sheet || value.isEmpty())
        return;
    d->note(worksheet_write_string(d->sheet, lxw_row_t(row), lxw_col_t(column), value.toUtf8().constData(),
                                   nullptr));
}

void XlsxSheet::number(int row, int column, double value, Kind kind)
{
    if (!d->sheet)
        return;
    lxw_format* format = kind == Kind::Whole ? d->whole : d->money;
    // The value itself is rounded, not just its display: 7.6 is stored as 8. Money keeps all its
    // decimals.
    if (kind == Kind::Whole)
        value = double(qRound64(value));
    d->note(worksheet_write_number(d->sheet, lxw_row_t(row), lxw_col_t(column), value, format));
}

void XlsxSheet::freezeTopRow()
{
    if (d->sheet)
        worksheet_freeze_panes(d->sheet, 1, 0);
}

bool XlsxSheet::close(QString* error)
{
    if (!d->book) {
        *error = QStringLiteral("çalışma kitabı açılamadı");
        return false;
    }
    const lxw_error closed = workbook_close(d->book);
    // workbook_close() frees the workbook even when it fails, so the handles are cleared before
    // the result is examined.
    d->book = nullptr;
    d->sheet = nullptr;
    const lxw_error e = d->firstError != LXW_NO_ERROR ? d->firstError : closed;
    if (e != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(e));
        return false;
    }
    return true;
}
