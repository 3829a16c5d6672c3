#pragma once

#include "rules/card.h"
#include "windows/card_layout.h"

#include <array>

// Which row of the card a press selects.
namespace press_bands {

struct Band {
    double top = 0, height = 0;
    bool locked = false;
};
using Bands = std::array<Band, card::rows + 1>;

// The first scoring row, in card order, whose band holds the container
// height p (both ends included) and that is not locked; 0 when none is.
int rowAt(double p, const Bands& bands);

} // namespace press_bands
