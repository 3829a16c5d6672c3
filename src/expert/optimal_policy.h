#pragma once

#include "rules/card.h"
#include "rules/offers.h"
#include "rules/totals.h"

#include <array>
#include <cstdint>
#include <vector>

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
inline constexpr std::size_t tableSize = std::size_t(allFilled + 1) * upperValues;

using evaluation::Counts;
using evaluation::Hand;

// What the hand scores in scoring row `row`; 0 where it does not qualify.
int rowScore(int row, const Counts& c);
unsigned rowBit(int cardRow);

// The expected points still to come from the start of a turn, bonus included,
// per (filled set, upper subtotal capped at upperCap).
struct Table {
    std::vector<double> values;
    // Asked hundreds of times a decision, so inline.
    double at(unsigned filled, int upper) const
    {
        return values[std::size_t(filled) * upperValues + std::size_t(upper)];
    }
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
    double expected = 0;           // the final OVERALL TOTAL, holding these
};
// After the first throw: the dice to keep for the second.
Hold bestHold(const Table& table, const SeatState& seat, const Hand& first);

struct Row {
    int row = 0;         // card row
    double expected = 0; // the final OVERALL TOTAL, committing it
};
// After the second throw: the open row to commit.
Row bestRow(const Table& table, const SeatState& seat, const Hand& final);

// A fresh card's expected OVERALL TOTAL under this play.
double expectedTotal(const Table& table);

} // namespace optimal_policy
