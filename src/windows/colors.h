#pragma once

#include "platform/color.h"

// Every colour the game sets or draws by name, named once: the show
// functions paint the game state with them (a held die red, a locked row gold).
namespace colors {
inline constexpr Color white = RGB(255, 255, 255);
inline constexpr Color black = RGB(0, 0, 0);
inline constexpr Color red = RGB(255, 0, 0);
inline constexpr Color yellow = RGB(255, 255, 0);
inline constexpr Color pink = RGB(255, 128, 128);
inline constexpr Color committedGreen = RGB(0, 255, 125);
inline constexpr Color gold = RGB(220, 195, 85);
inline constexpr Color grey = RGB(128, 128, 128);
inline constexpr Color darkGrey = RGB(80, 80, 80);
inline constexpr Color charcoal = RGB(64, 64, 64);
inline constexpr Color lightGrey = RGB(192, 192, 192);
inline constexpr Color darkBlue = RGB(0, 0, 64);
inline constexpr Color titleBlue = RGB(0, 0, 80);
inline constexpr Color navy = RGB(0, 0, 128);
inline constexpr Color lavender = RGB(192, 192, 255);
inline constexpr Color darkGreen = RGB(0, 64, 0);
inline constexpr Color frameGreen = RGB(0, 100, 0);
inline constexpr Color shadowGreen = RGB(0, 128, 0);
inline constexpr Color nameGreen = RGB(0, 192, 0);
inline constexpr Color brightGreen = RGB(0, 255, 0);
inline constexpr Color paleCyan = RGB(128, 255, 255);
// The card picture's rulings and inks.
inline constexpr Color frameEdge = RGB(0, 28, 0);
inline constexpr Color ruleGreen = RGB(150, 188, 150);
inline constexpr Color captionInk = RGB(28, 28, 28);
inline constexpr Color totalInk = RGB(0, 92, 0);
} // namespace colors
