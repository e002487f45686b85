#pragma once

#include <QString>

// File names as Windows finds them: without regard to case. The stored paths
// and fixed file names were written for a file system that ignores case, so
// "TEZVANPRO.GDB" and "TezvanPro.gdb" must meet in one file here too.
//
// Paths are walked one component at a time ("\" and "/" both separate): an
// entry of exactly that name wins, else the first entry (by name) that
// matches ignoring case, else the given spelling for this and the remaining
// components, so that a file still to be made keeps the name it was given.
namespace FileLookup {

// relative resolved below folder.
QString below(const QString& folder, const QString& relative);
// A local path, absolute ("/…", "C:\…") or relative to the current folder.
QString resolve(const QString& path);

} // namespace FileLookup
