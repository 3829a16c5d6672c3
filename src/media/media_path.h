#pragma once

#include <QString>

// The game names its media files as "gfx\<name>.gif": relative to the program's
// own folder, whatever the current folder is, with '\' as the separator.
// The empty name stays empty: it means "no file".
QString resolveMediaPath(const QString& programFolder, const QString& gameName);
