/*
 * Builds the digit strings for weighed and counted labels. A five-character code and a quantity
 * below 100000 give the twelve-character body that checkDigit weighs.
 */
#include "LabelCode.h"

#include "common/ui/Numbers.h"

namespace LabelCode {

// For "270012300750" the odd places add up to 11 and the even ones to 16: 3 * 16 + 11 = 59, so the
// digit is 1.
int checkDigit(const QString& body)
{
    int odd = 0, even = 0;
    for (int position = 1; position <= 12; ++position) {
        const QChar c = position <= body.size() ? body.at(position - 1) : QChar();
        const int digit = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
        (position % 2 == 0 ? even : odd) += digit;
    }
    const int sum = 3 * even + odd;
    return sum % 10 == 0 ? 0 : 10 - sum % 10;
}

QString withCheckDigit(const QString& body)
{
    return body + QString::number(checkDigit(body));
}

QString fiveDigits(int number)
{
    return QString::number(number).rightJustified(5, u'0');
}

QString weighedBody(const QString& itemCode, int grams)
{
    return QStringLiteral("27") + itemCode + fiveDigits(grams);
}

QString countedBody(const QString& itemCode, int pieces)
{
    return QStringLiteral("29") + fiveDigits(integerOrZero(itemCode)) + fiveDigits(pieces);
}

} // namespace LabelCode
