#pragma once

#include <cmath>

// Controls keep their geometry in twips, 15 to a pixel at 96 dots per inch;
// the device-pixel ratio does the rest on dense screens. Halves round down,
// so neighbouring controls meet without a gap or an overlap.
inline int twipsToPixels(double twips)
{
    return int(std::ceil(twips / 15.0 - 0.5));
}

inline constexpr double twipsPerPixel = 15.0;
