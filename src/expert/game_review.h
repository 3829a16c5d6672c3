#pragma once

#include "expert/optimal_policy.h"
#include "state/game_record.h"

#include <array>
#include <vector>

// Every decision of a game weighed against the Expert's: what it cost in
// expected final OVERALL TOTAL, exactly, from the Expert's table. A decision
// the Expert would have made costs 0. Every throw is weighed too: its luck is
// what the dice changed in the total expected under best play from there, so
// that a seat's final total is its fresh card's expectation plus its luck less
// what its decisions lost.
namespace game_review {

// The final total expected under best play from there, just before the dice
// of one throw fell and just after.
struct Throw {
    double before = 0, after = 0;
    double luck() const { return after - before; }
};

struct Decision {
    double best = 0; // the final total expected after the Expert's choice
    double made = 0; // after the choice made
    double lost() const { return best - made; }
};

struct Turn {
    int round = 0;                    // 1..13
    TurnRecord played;
    bool holdKnown = false;           // the second throw landed, so the hold is known
    TurnRecord::Dice bestHeld{};      // the Expert's dice to keep, in the first throw's order
    Decision hold;
    bool rowKnown = false;            // the row was committed
    int bestRow = 0;
    Decision row;
    std::array<Throw, Module1::throws> thrown{}; // the first played.throws of them
};

struct Seat {
    double start = 0;            // a fresh card's expected total
    std::vector<Turn> turns;
    double lostByHolds = 0, lostByRows = 0;
    double luck = 0; // over every throw landed
    double lost() const { return lostByHolds + lostByRows; }
    // The expected final total after each decision made, from the start on;
    // after the last row it is the seat's final total.
    std::vector<double> path;
};

// A recorded throw as the Expert takes a hand, die 1 to die 5.
optimal_policy::Hand handOf(const TurnRecord::Faces& faces);

// Seats 1 and 2.
using Review = std::array<Seat, Module1::seats + 1>;

Review reckon(const optimal_policy::Table& table, const GameRecord& record);

} // namespace game_review
