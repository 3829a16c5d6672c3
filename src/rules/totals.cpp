/*
 * Adds up the halves of the card, with the bonus settled before the totals that include it.
 */
#include "rules/totals.h"

namespace totals {

int bonusFor(int upper)
{
    // The first match wins, so the tiers must stay highest first: 72 misses 78 and takes 55.
    for (const BonusTier& tier : bonusTiers) {
        if (upper >= tier.from)
            return tier.bonus;
    }
    return 0;
}

Computed compute(const std::array<int, card::rows + 1>& values)
{
    Computed c;
    for (int r : card::upperRows)
        c.upper += values[r];
    c.bonus = bonusFor(c.upper);
    c.upperTotal = c.upper + c.bonus;
    for (int r : card::lowerRows)
        c.lower += values[r];
    c.grand = c.upperTotal + c.lower;
    return c;
}

} // namespace totals
