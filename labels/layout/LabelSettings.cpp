/*
 * Maps each key to its name in the settings file by position, so the table must follow the enum's
 * order.
 */
#include "LabelSettings.h"

QString LabelSettings::keyName(Key key)
{
    static const char* const names[KeyCount] = {
        "Barkod_Genislik", "Barkod_Yukseklik", "EtiketX", "EtiketY", "StokKoduX", "StokKoduY", "StokAdiX",
        "StokAdiY",        "FiyatX",           "FiyatY",  "BarkodX", "BarkodY",   "MesajX",    "MesajY"};
    return QString::fromLatin1(names[key]);
}
