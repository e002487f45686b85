#pragma once

#include "LabelSettingsFile.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class Dialogs;

// The settings window's rules: the two barcode size boxes as typed text, the
// positions, each 1 to 500, and the switches of the parts added for the
// price-label rules, read from and written to the file.
class LabelSettingsForm : public QObject {
    Q_OBJECT
public:
    // Every key but the two sizes and the switches: EtiketX, EtiketY,
    // StokKoduX ... MesajY, then KdvliFiyatX, KdvliFiyatY ... MenseiY.
    static constexpr int positionCount = LabelSettings::KeyCount - 2 - LabelSettings::extraCount;
    static LabelSettings::Key positionKey(int i);
    static int positionOf(LabelSettings::Key key); // -1 for a size or a switch
    static constexpr int lowest = 1, highest = 500;

    struct Shown {
        QString width, height; // barcode size boxes
        std::array<int, positionCount> positions{};
        std::array<bool, LabelSettings::extraCount> printed{}; // by LabelSettings::Extra
    };

    LabelSettingsForm(const LabelSettingsFile& file, Dialogs& dialogs, QObject* parent = nullptr);

    // What the window shows: every key, a position outside 1 to 500 as its
    // nearest limit. nullopt where the file holds a value that is no whole number (told).
    std::optional<Shown> load();
    // "Kaydet": the boxes must hold whole numbers; nothing is written otherwise.
    bool save(const QString& width, const QString& height, const std::array<int, positionCount>& positions,
              const std::array<bool, LabelSettings::extraCount>& printed);

signals:
    void saved();

private:
    const LabelSettingsFile& m_file;
    Dialogs& m_dialogs;
};
