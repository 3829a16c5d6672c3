#pragma once

#include <cstdint>

// The game reads colours back as state (a red die is held, a gold row is
// locked), so colours are compared exactly and named once, here.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color RGB(int r, int g, int b)
{
    return Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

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
} // namespace colors
