#pragma once

#include <QString>

// Upper and lower case as a Turkish keyboard writes them: i <-> İ, ı <-> I.
// One character stays one character, so lengths and cursor positions hold.
QString upperTurkish(const QString& text);
QString lowerTurkish(const QString& text);

// Only the letters a-z become A-Z; every other character, Turkish letters
// included, stays as it is ("çay" -> "çAY", "i" -> "I").
QString upperAsciiLetters(const QString& text);
