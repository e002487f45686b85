#pragma once

#include "LabelSettings.h"

#include <QString>
#include <optional>

class Installation;

// "Settings.ini", section "Options": one whole number in decimal per key. A
// missing file, section or key reads as 0. Names of sections and keys are
// matched without regard to case, as the Windows profile functions do, and
// writing keeps every other line of the file as it was.
class LabelSettingsFile {
public:
    explicit LabelSettingsFile(QString path) : m_path(std::move(path)) {}
    // Beside the label program at its fixed place below the installation
    // folder ("Barkod\Narvo\"), however the program was started.
    static LabelSettingsFile of(const Installation& installation);

    const QString& path() const { return m_path; }

    struct Read {
        std::optional<LabelSettings> settings; // nullopt: `error` says which value is no whole number
        QString error;
    };
    Read read() const;
    // false with the reason in `error`.
    bool write(const LabelSettings& settings, QString* error = nullptr) const;

private:
    QString m_path;
};
