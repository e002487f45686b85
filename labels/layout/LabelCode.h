#pragma once

#include <QString>

// The scale-style numbers a label carries: "27" or "29", the item's five-digit
// code, five digits of grams or pieces and the EAN-13 check digit, as the
// till's line entry reads them back.
namespace LabelCode {

// The check digit of the first twelve characters; a character that is not a
// digit, or one missing, counts as 0.
int checkDigit(const QString& body);
QString withCheckDigit(const QString& body);
// At least five digits, zero-padded ("00750"); a longer number stays whole.
QString fiveDigits(int number);

// "27" + code + grams: the body of a weighed item's label.
QString weighedBody(const QString& itemCode, int grams);
// "29" + the code read as a number + pieces: the body of a counted item's label.
QString countedBody(const QString& itemCode, int pieces);

} // namespace LabelCode
