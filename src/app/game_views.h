#pragma once

#include "platform/views/view_kit.h"

// What the game's views draw: its window pictures and icon from the artwork,
// and its animated pictures played from the picture files beside the program,
// those of the language in use first.
ViewKit gameViewKit(const QString& programFolder, const QString& language = {});

// Where the animated pictures are looked for, first to last.
QStringList pictureFolders(const QString& programFolder, const QString& language);
