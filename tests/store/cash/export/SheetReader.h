#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// Reads a written workbook back with openpyxl, an independent reader of the
// format: the sheets, the frozen cell and every cell's value, type and number
// format, row by row.
namespace sheetreader {

inline QString python()
{
    return QStringLiteral(TEZVAN_OPENPYXL_PYTHON);
}

inline const char* script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = []
for row in sheet.iter_rows():
    rows.append([{"v": c.value, "t": c.data_type, "f": c.number_format} for c in row])
if len(rows) == 1 and all(c["v"] is None for c in rows[0]):
    rows = []
print(json.dumps({"sheets": book.sheetnames, "freeze": sheet.freeze_panes, "rows": rows}))
)";

struct Sheet {
    QStringList sheets;
    QString freeze;
    QJsonArray rows; // of arrays of {"v", "t", "f"}
    QString error;

    QJsonObject cell(int row, int column) const { return rows.at(row).toArray().at(column).toObject(); }
    QStringList rowTexts(int row) const
    {
        QStringList t;
        for (const QJsonValue& c : rows.at(row).toArray())
            t << c.toObject().value(QStringLiteral("v")).toVariant().toString();
        return t;
    }
};

inline Sheet read(const QString& path)
{
    Sheet s;
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        s.error = QString::fromUtf8(p.readAllStandardError());
        return s;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const QJsonValue& v : o.value(QStringLiteral("sheets")).toArray())
        s.sheets << v.toString();
    s.freeze = o.value(QStringLiteral("freeze")).toString();
    s.rows = o.value(QStringLiteral("rows")).toArray();
    return s;
}

} // namespace sheetreader
