#pragma once

#include "expert/optimal_policy.h"
#include "coach/turn_plans.h"
#include "state/module1.h"

#include <array>
#include <cstdint>

// The chance that each seat wins from a position of the game, a draw counting
// half, each seat playing on as it plays. The seats' futures are independent
// once the position is known, so each seat's final total is drawn from
// rollouts of its own and every draw of one seat is set against every draw of
// the other. A pure function of the position and the seed, which worker
// threads call at once, sharing one TurnPlans.
namespace win_chance {

// How a seat plays on: a computer seat by its own rules, a person's seat as
// the Expert.
enum class Play { expert, classic };

// Where the turn at play stands.
enum class Stage {
    beforeFirst, // nothing thrown yet
    afterFirst,  // the first throw lies in `dice`
    afterHold,   // `kept` is held for the second throw
    afterSecond, // the final hand lies in `dice`
};

struct Position {
    // Seats 1 and 2, as their cards stand: nothing of the turn at play committed.
    std::array<optimal_policy::SeatState, Module1::seats + 1> cards{};
    std::array<Play, Module1::seats + 1> plays{};
    int atPlay = 1;
    Stage stage = Stage::beforeFirst;
    optimal_policy::Hand dice{};
    optimal_policy::Counts kept{};
};

// The position once the seat at play holds `kept` of its first throw for the second.
Position afterHold(Position p, const optimal_policy::Counts& kept);
// The position once the seat at play commits `score` in card row `row`: the
// other seat's turn, before its first throw.
Position afterRow(Position p, int row, int score);

struct Chances {
    std::array<double, Module1::seats + 1> chance{}; // seats 1 and 2
    double standardError = 0;                       // of either chance
    int rollouts = 0;                               // per seat; 0 where the game is over
};

inline constexpr int leastRollouts = 10000;

Chances of(TurnPlans& plans, const Position& position, int rollouts = leastRollouts, std::uint64_t seed = 1);

} // namespace win_chance
