/*
 * Prices one turn backwards from the table. Successors gathers what follows each open row, bestRow
 * uses it to value the final hands, and of carries those values back to keeps of fewer dice.
 * bestKeep then picks from the finished array, so of must have run first.
 */
#include "expert/turn_values.h"

#include <limits>

namespace turn_values {

Successors::Successors(const optimal_policy::Table& table, unsigned filled, int subtotal)
{
    using optimal_policy::upperCap;
    for (int i = 0; i < optimal_policy::scoringRowCount; ++i) {
        const unsigned next = filled | (1u << i);
        if (next == filled)
            continue;
        if (i >= optimal_policy::states::upperRows) {
            lower.push_back({i, table.at(next, subtotal)});
            continue;
        }
        Upper& u = upper.emplace_back(Upper{i, {}});
        // Only scores this row can give are filled in, and bestRow indexes by such a score.
        for (int s : dice_keeps::keeps().upperScores[i])
            u.after[s] = table.at(next, std::min(subtotal + s, upperCap));
    }
}

Scored bestRow(const Successors& successors, int hand)
{
    const auto& score = dice_keeps::keeps().score[hand];
    Scored best{0, -std::numeric_limits<double>::infinity()};
    for (const Successors::Upper& u : successors.upper) {
        const double v = score[u.row] + u.after[score[u.row]];
        if (v > best.value)
            best = {u.row, v};
    }
    for (const Successors::Lower& l : successors.lower) {
        const double v = score[l.row] + l.after;
        if (v > best.value)
            best = {l.row, v};
    }
    return best;
}

void of(const optimal_policy::Table& table, unsigned filled, int upper, Values& value)
{
    const dice_keeps::Keeps& k = dice_keeps::keeps();
    const Successors successors(table, filled, upper);
    for (int h = 0; h < dice_keeps::hands; ++h)
        value[h] = bestRow(successors, h).value;
    // Each further die averages over its faces: children worth 20 five times and 50 once give 150
    // / 6 = 25. Children must already be valued, so they need lower numbers than their parent.
    for (int n = dice_keeps::hands; n < dice_keeps::count; ++n) {
        double sum = 0;
        for (short c : k.child[n])
            sum += value[c];
        value[n] = sum / optimal_policy::faces;
    }
}

int bestKeep(const Values& value, int hand)
{
    const dice_keeps::Keeps& k = dice_keeps::keeps();
    int best = k.subkeeps[k.subkeepsAt[hand]];
    for (int s = k.subkeepsAt[hand] + 1; s < k.subkeepsAt[hand + 1]; ++s) {
        // Strictly greater, so the earlier listed keep wins a tie.
        if (value[k.subkeeps[s]] > value[best])
            best = k.subkeeps[s];
    }
    return best;
}

} // namespace turn_values
