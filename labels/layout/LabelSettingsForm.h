#pragma once

#include "LabelSettingsFile.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class Dialogs;

// The settings window's rules: the two barcode size boxes as typed text and
// the twelve positions, each 1 to 500, read from and written to the file.
class LabelSettingsForm : public QObject {
    Q_OBJECT
public:
    static constexpr int positionCount = LabelSettings::KeyCount - 2;
    static constexpr int lowest = 1, highest = 500;

    struct Shown {
        QString width, height; // barcode size boxes
        std::array<int, positionCount> positions{};
    };

    LabelSettingsForm(const LabelSettingsFile& file, Dialogs& dialogs, QObject* parent = nullptr);

    // What the window shows: every key, a position outside 1 to 500 as its
    // nearest limit. nullopt where the file holds a value that is no whole number (told).
    std::optional<Shown> load();
    // "Kaydet": the boxes must hold whole numbers; nothing is written otherwise.
    bool save(const QString& width, const QString& height, const std::array<int, positionCount>& positions);

signals:
    void saved();

private:
    const LabelSettingsFile& m_file;
    Dialogs& m_dialogs;
};
