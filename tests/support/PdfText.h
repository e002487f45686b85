#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testpdf {

// The text of a PDF file as pdftotext lays it out; empty where it cannot be read.
inline QString text(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testpdf
