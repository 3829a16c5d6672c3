#pragma once

#include "rules/card.h"
#include "rules/offers.h"
#include "rules/totals.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <memory>

// The play that maximises one seat's expected OVERALL TOTAL: two throws with
// holds between, then one open row committed ("0" where the hand scores
// nothing), thirteen turns, the tiered upper bonus at the end. It scores with
// the game's own rules, so the two cannot drift apart.
namespace optimal_policy {

inline constexpr int dice = Module1::dice;
inline constexpr int faces = Module1::faces;
inline constexpr int scoringRowCount = int(card::scoringRows.size());
// The card rows in bit order: bit i of a filled set is card row cardRows[i].
inline constexpr const auto& cardRows = card::scoringRows;
inline constexpr unsigned allFilled = (1u << scoringRowCount) - 1;
// Above the highest tier's start no tier of the bonus changes any more.
inline constexpr int upperCap = totals::bonusTiers.front().from;
inline constexpr int upperValues = upperCap + 1;

using evaluation::Counts;
using evaluation::Hand;

// What the hand scores in scoring row `row`; 0 where it does not qualify.
int rowScore(int row, const Counts& c);
unsigned rowBit(int cardRow);

// The table holds only the states a game can reach: the upper rows are the
// low bits of a filled set, and each set of them allows only some subtotals.
namespace states {

inline constexpr int upperRows = int(card::upperRows.size());
inline constexpr unsigned upperSets = 1u << upperRows;
inline constexpr int unreachable = -1;

// [set][u]: the upper subtotal u (capped) can stand once exactly the upper
// rows of `set` are filled.
constexpr std::array<std::array<bool, upperValues>, upperSets> reachableUppers()
{
    std::array<std::array<bool, upperValues>, upperSets> reach{};
    reach[0][0] = true;
    for (unsigned set = 1; set < upperSets; ++set) {
        int f = 0;
        while (!(set & (1u << f)))
            ++f;
        const auto& before = reach[set & ~(1u << f)];
        for (int u = 0; u < upperValues; ++u) {
            for (int n = 0; before[u] && n <= dice; ++n)
                reach[set][std::min(u + (f + 1) * n, upperCap)] = true;
        }
    }
    return reach;
}

// Where each reachable (upper set, subtotal) stands within a block of the
// table that shares one set of lower rows; unreachable elsewhere.
struct Layout {
    std::array<std::array<int, upperValues>, upperSets> offset{};
    int block = 0; // reachable states per set of lower rows
};

constexpr Layout layout()
{
    const auto reach = reachableUppers();
    Layout l;
    for (unsigned set = 0; set < upperSets; ++set) {
        for (int u = 0; u < upperValues; ++u)
            l.offset[set][u] = reach[set][u] ? l.block++ : unreachable;
    }
    return l;
}

inline constexpr Layout stateLayout = layout();
inline constexpr std::size_t count = std::size_t(stateLayout.block) * ((allFilled + 1) / upperSets);

// The state's place in the table; only reachable states have one.
inline std::size_t index(unsigned filled, int upper)
{
    const int offset = stateLayout.offset[filled % upperSets][std::size_t(upper)];
    assert(offset != unreachable);
    return std::size_t(filled / upperSets) * std::size_t(stateLayout.block) + std::size_t(offset);
}

} // namespace states

// The expected points still to come from the start of a turn, bonus included,
// per reachable (filled set, upper subtotal capped at upperCap). The values
// are either solved in memory or read from the table's file; `storage`
// keeps them alive.
struct Table {
    const double* values = nullptr; // states::count of them
    std::shared_ptr<const void> storage;
    // Asked hundreds of times a decision, so inline.
    double at(unsigned filled, int upper) const { return values[states::index(filled, upper)]; }
};

Table solve();

// A seat at the start of a turn or during it.
struct SeatState {
    unsigned filled = 0; // bits as cardRows
    int upper = 0;       // Aces .. Sixes so far
    int points = 0;      // every filled scoring row so far, bonus not included
};

struct Hold {
    std::array<bool, dice + 1> keep{}; // die 1 to die 5, as the hand counts them
    double expected = 0;               // the final OVERALL TOTAL, holding these
};
// After the first throw: the dice to keep for the second.
Hold bestHold(const Table& table, const SeatState& seat, const Hand& first);

struct Row {
    int row = 0;         // card row
    double expected = 0; // the final OVERALL TOTAL, committing it
};
// After the second throw: the open row to commit.
Row bestRow(const Table& table, const SeatState& seat, const Hand& final);

// A decision weighed against the best one: the final OVERALL TOTAL expected
// after each, so that best - made is what the decision cost.
struct WeighedHold {
    Hold best;
    double made = 0;
};
// Keeping the dice marked in `kept` (die 1 to die 5, as `first` counts
// them) against bestHold.
WeighedHold weighHold(const Table& table, const SeatState& seat, const Hand& first,
                      const std::array<bool, dice + 1>& kept);
struct WeighedRow {
    Row best;
    double made = 0;
};
// Committing the open row `row` with this hand against bestRow.
WeighedRow weighRow(const Table& table, const SeatState& seat, const Hand& final, int row);

// A fresh card's expected OVERALL TOTAL under this play.
double expectedTotal(const Table& table);

} // namespace optimal_policy
