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
        KeyCount
    };
    static QString keyName(Key key);

    std::array<int, KeyCount> values{};
    int operator[](Key key) const { return values[key]; }
    int& operator[](Key key) { return values[key]; }
    bool operator==(const LabelSettings&) const = default;
};
