#pragma once

#include "state/module1.h"

#include <array>

// Which row of the card a press selects.
namespace press_bands {

inline constexpr double cardTop = 480; // the card picture's top in its container

struct Band {
    double top = 0, height = 0;
    bool locked = false;
};
using Bands = std::array<Band, Module1::rows + 1>;

// The first scoring row, in card order, whose band holds the container
// height p (both ends included) and that is not locked; 0 when none is.
int rowAt(double p, const Bands& bands);

} // namespace press_bands
