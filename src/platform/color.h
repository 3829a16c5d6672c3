#pragma once

#include <cstdint>

// A control's colour. The game reads colours back as state, so they are
// compared exactly.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color RGB(int r, int g, int b)
{
    return Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

// What a control shows until it is told otherwise.
namespace default_colors {
inline constexpr Color window = RGB(255, 255, 255);
inline constexpr Color text = RGB(0, 0, 0);
inline constexpr Color buttonFace = RGB(192, 192, 192);
inline constexpr Color unpainted = RGB(0, 0, 0); // a picture, a shape or a window without a colour of its own
} // namespace default_colors
