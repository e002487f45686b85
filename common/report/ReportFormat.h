#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// How printed values read: money with "0.00" and other numbers as stored, both
// as the program shows numbers everywhere; dates and times in the program's
// Turkish forms ("20.12.2026", "18:42:07").
namespace ReportFormat {
QString money(double value);
QString money(const QVariant& value);
QString number(double value); // as stored: no fixed decimals, no grouping
QString number(const QVariant& value);
QString date(const QDate& date);
QString time(const QTime& time);
QString dateTime(const QDateTime& dateTime);
// A column value as text: numbers by number(), timestamps by dateTime() (date()
// when they carry no time), anything else as its text.
QString plain(const QVariant& value);
} // namespace ReportFormat
