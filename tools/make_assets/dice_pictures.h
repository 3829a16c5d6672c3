#pragma once

#include "media/media_names.h"
#include "windows/colors.h"

#include <QImage>

#include <vector>

// The ground the dice are drawn on, the tray's green; the GIFs write it transparent.
inline constexpr QRgb diceGround = qRgb(colors::darkGreen.r, colors::darkGreen.g, colors::darkGreen.b);

inline constexpr int dieSize = media_names::diePixels;
inline constexpr int spinnerDelayMs = 60;

// A die lying still with `face` (1..6) up, on the board's green, drawn
// `ratio` device pixels to each of the board's pixels.
QImage dieFace(int face, int ratio);

// One loop of a die tumbling in the air, motion-blurred, at `ratio`.
std::vector<QImage> spinnerFrames(int ratio);
