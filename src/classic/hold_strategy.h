#pragma once

#include "rules/offers.h"

#include <vector>

// Which dice the computer keeps after its first throw, as the clicks on the
// dice that make those holds (a second click on a die releases it).
namespace hold_strategy {

struct OpenRows {
    bool fullHouse = true, lowStraight = true, highStraight = true, fiveOfAKind = true;
};

std::vector<int> clicks(const evaluation::Hand& v, const evaluation::Counts& c, const OpenRows& open);

} // namespace hold_strategy
