#pragma once

#include "rules/offers.h"

#include <vector>

// Which dice the computer keeps after its first throw, as the clicks on the
// dice that make those holds (a second click on a die releases it).
namespace hold_strategy {

using Faces = std::array<short, Module1::dice + 1>; // die 1..5

struct OpenRows {
    bool fullHouse = true, lowStraight = true, highStraight = true, fiveOfAKind = true;
};

std::vector<int> clicks(const Faces& v, const evaluation::Counts& c, const OpenRows& open);

} // namespace hold_strategy
