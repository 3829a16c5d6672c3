#pragma once

#include <QImage>

#include <vector>

// The ground the dice are drawn on; the GIFs write it transparent.
inline constexpr QRgb diceGround = qRgb(0, 64, 0);

inline constexpr int dieSize = 75; // pixels, the size of a die picture on the board
inline constexpr int spinnerDelayMs = 60;

// A die lying still with `face` (1..6) up, on the board's green, drawn
// `ratio` device pixels to each of the board's pixels.
QImage dieFace(int face, int ratio);

// One loop of a die tumbling in the air, motion-blurred, at `ratio`.
std::vector<QImage> spinnerFrames(int ratio);
