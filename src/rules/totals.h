#pragma once

#include "rules/card.h"

#include <array>

// The computed rows of the card from its scoring rows.
namespace totals {

struct Computed {
    int upper = 0;      // TOTAL
    int bonus = 0;      // BONUS
    int upperTotal = 0; // NEW TOTAL, and TOP TOTAL again
    int lower = 0;      // LOW TOTAL
    int grand = 0;      // OVERALL TOTAL
};

// The tiered upper bonus, highest first: 75 from 78, 55 from 71, 35 from 63.
struct BonusTier {
    int from, bonus;
};
inline constexpr std::array<BonusTier, 3> bonusTiers{{{78, 75}, {71, 55}, {63, 35}}};
int bonusFor(int upper);
// values[r] is scoring row r read as a number, an open row counting 0.
Computed compute(const std::array<int, card::rows + 1>& values);

} // namespace totals
