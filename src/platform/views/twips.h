#pragma once

// Controls keep their geometry in twips, 15 to a pixel at 96 dots per inch;
// the device-pixel ratio does the rest on dense screens.
inline constexpr double twipsPerPixel = 15.0;

// Halves round down, so neighbouring controls meet without a gap or an
// overlap; the pictures drawn to fit them count the same way.
constexpr int twipsToPixels(double twips)
{
    const double v = twips / twipsPerPixel - 0.5;
    const int whole = int(v);
    return v > whole ? whole + 1 : whole;
}
