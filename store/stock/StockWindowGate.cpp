/*
 * Refuses the stock window while either flag reports open lines. The sales screen's flag is tested
 * first, so with both set only its message appears; with neither set nothing is shown and the
 * answer is true.
 */
#include "StockWindowGate.h"

#include "common/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace StockWindowGate {

bool mayOpen(Dialogs& dialogs, bool salesScreenHasLines, bool quickSaleHasLines)
{
    if (salesScreenHasLines) {
        dialogs.message(u"SATIŞ FİŞLERİNİ KAPATMADAN STOKTA DEGİŞİKLİK YAPAMAZSINIZ"_s);
        return false;
    }
    if (quickSaleHasLines) {
        dialogs.message(
            u"Hızlı satış ekranında açık satış var F2 ile veya hızlı satış ekranı tuşuyla hızlı satış "
            "ekranını açın açık satış fişini kapatın veya iptal edin"_s);
        return false;
    }
    return true;
}

} // namespace StockWindowGate
