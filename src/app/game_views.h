#pragma once

#include "platform/views/view_kit.h"

// What the game's views draw: its window pictures and icon from the artwork,
// and its animated pictures played from the picture files beside the program.
ViewKit gameViewKit(const QString& programFolder);
