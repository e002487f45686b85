#pragma once

#include "store/cash/export/FileOpener.h"

// Opens a file with the program the desktop has for its kind.
class DesktopFileOpener : public FileOpener {
public:
    bool open(const QString& path) override;
};
