#pragma once

#include <cmath>

// Controls keep their geometry in twips, 15 to a pixel at 96 dots per inch;
// the device-pixel ratio does the rest on dense screens.
inline constexpr double twipsPerPixel = 15.0;

// Halves round down, so neighbouring controls meet without a gap or an
// overlap.
inline int twipsToPixels(double twips)
{
    return int(std::ceil(twips / twipsPerPixel - 0.5));
}
