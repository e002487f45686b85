#pragma once

#include <QString>
#include <array>

// Where the label's parts stand, in whole millimetres from the label's left
// and top, except the row height, which is in pixels of the report at 100 %.
struct LabelSettings {
    // In the order the file lists them and the settings window writes them.
    enum Key {
        BarkodGenislik,
        BarkodYukseklik,
        EtiketX, // from one label column to the next
        EtiketY, // height of one label row
        StokKoduX,
        StokKoduY,
        StokAdiX,
        StokAdiY,
        FiyatX,
        FiyatY,
        BarkodX,
        BarkodY,
        MesajX,
        MesajY,
        // The parts a store adds for the price-label rules: each a switch (1
        // prints it; missing, as in older files, is 0) and its position.
        KdvliFiyat,
        KdvliFiyatX,
        KdvliFiyatY,
        BirimFiyat,
        BirimFiyatX,
        BirimFiyatY,
        FiyatTarihi,
        FiyatTarihiX,
        FiyatTarihiY,
        Mensei,
        MenseiX,
        MenseiY,
        KeyCount
    };
    static QString keyName(Key key);

    // Those parts, in the order of their keys.
    enum class Extra { GrossPrice, UnitPrice, PriceDate, Origin };
    static constexpr int extraCount = 4;
    static Key switchOf(Extra e) { return Key(KdvliFiyat + 3 * int(e)); }
    static Key xOf(Extra e) { return Key(switchOf(e) + 1); }
    static Key yOf(Extra e) { return Key(switchOf(e) + 2); }
    static QString caption(Extra e);
    bool printed(Extra e) const { return values[switchOf(e)] != 0; }

    std::array<int, KeyCount> values{};
    int operator[](Key key) const { return values[key]; }
    int& operator[](Key key) { return values[key]; }
    bool operator==(const LabelSettings&) const = default;
};
