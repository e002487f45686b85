#pragma once

#include <QString>
#include <QStringList>

// Upper and lower case as a Turkish keyboard writes them: i <-> İ, ı <-> I.
// One character stays one character, so lengths and cursor positions hold.
QString upperTurkish(const QString& text);
QString lowerTurkish(const QString& text);

// Only the letters a-z become A-Z; every other character, Turkish letters
// included, stays as it is ("çay" -> "çAY", "i" -> "I").
QString upperAsciiLetters(const QString& text);

// The one key by which a search compares names: Turkish upper case with İ
// and I taken as one letter. Names stored upper-cased for a-z only ("YENI",
// "şüKRü") and names stored by the Turkish rules ("YENİ", "ŞÜKRÜ") fold alike,
// so either is found however the name is typed ("yeni", "ŞÜKRÜ").
QString foldTurkish(const QString& text);
bool sameFolded(const QString& a, const QString& b);
// The same key as the store database computes it from a column (WIN1254
// text): for searches that compare inside the database.
QString foldedColumnSql(const QString& column);
bool startsFolded(const QString& text, const QString& prefix);

// The spellings a name typed as `text` may stand in the store: upper-cased
// by the Turkish rules, and upper-cased for a-z only as older stores hold it.
// For searches the database answers through an index.
QStringList storedSpellings(const QString& text);
