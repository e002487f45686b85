#include "LabelSettings.h"

QString LabelSettings::keyName(Key key)
{
    static const char* const names[KeyCount] = {
        "Barkod_Genislik", "Barkod_Yukseklik", "EtiketX",     "EtiketY",      "StokKoduX",    "StokKoduY",
        "StokAdiX",        "StokAdiY",         "FiyatX",      "FiyatY",       "BarkodX",      "BarkodY",
        "MesajX",          "MesajY",           "KdvliFiyat",  "KdvliFiyatX",  "KdvliFiyatY",  "BirimFiyat",
        "BirimFiyatX",     "BirimFiyatY",      "FiyatTarihi", "FiyatTarihiX", "FiyatTarihiY", "Mensei",
        "MenseiX",         "MenseiY"};
    return QString::fromLatin1(names[key]);
}

QString LabelSettings::caption(Extra e)
{
    switch (e) {
    case Extra::GrossPrice:
        return QStringLiteral("KDV Dahil Fiyat");
    case Extra::UnitPrice:
        return QStringLiteral("Birim Fiyat");
    case Extra::PriceDate:
        return QStringLiteral("Fiyat Tarihi");
    case Extra::Origin:
        return QStringLiteral("Menşei");
    }
    return {};
}
