#pragma once

#include <QString>

// Opens a written file with the desktop's default program for its kind.
// Returns false where there is none (no desktop, no program for .xlsx).
class FileOpener {
public:
    virtual ~FileOpener() = default;
    virtual bool open(const QString& path) = 0;
};
