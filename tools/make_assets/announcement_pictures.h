#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// The announcement's size in the window's pixels, and its frame time.
inline constexpr QSize announcementSize{320, 100};
inline constexpr int announcementDelayMs = 60;

// One loop of "Player 1" or "Player 2" on black: glowing lettering with a
// shine sweeping over it, two dice bouncing beside it and a few sparkles;
// `ratio` device pixels to each of the window's pixels.
std::vector<QImage> announcementFrames(int seat, int ratio);

// The width the lettering may take between the dice, and the width it takes.
qreal titleRoom();
qreal titleWidth(int seat);
