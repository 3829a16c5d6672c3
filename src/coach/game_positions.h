#pragma once

#include "coach/win_chance.h"
#include "expert/optimal_policy.h"
#include "state/game_record.h"

#include <cstdint>
#include <vector>

// A recorded game as the positions its chances to win are reckoned from.
namespace game_positions {

using Plays = std::array<win_chance::Play, Module1::seats + 1>;

// Fresh cards first; then, for each turn, the position after each throw and
// decision as far as the turn went: its first throw, its hold (known once the
// second throw landed), its second throw, its row (the next turn before its
// first throw, or the full cards once the game is over).
std::vector<win_chance::Position> of(const GameRecord& record, const Plays& plays);

// What a position of `moves` stands for: the game as it went, or the
// Expert's choice where the one made lost points.
enum class Step : std::uint8_t { fresh, firstThrow, hold, secondThrow, row, bestHold, bestRow };
struct Move {
    win_chance::Position position;
    Step step = Step::fresh;
    std::size_t turn = 0; // the record's turn it comes in; 0 for fresh cards
    bool played() const { return step != Step::bestHold && step != Step::bestRow; }
};
// The positions of `of`, and after a hold or a row that lost points against
// the Expert's choice, the position that choice would have left: their
// chances set side by side are the decision's cost in chances to win.
std::vector<Move> moves(const optimal_policy::Table& table, const GameRecord& record, const Plays& plays);

// How each seat of the game plays on: a computer seat by its own rules, a
// person's seat as the Expert.
Plays playsOf(const Module1& game);
// The game as it stands at a person's decision: after the first throw while
// holding, after the second while the row is chosen.
win_chance::Position now(const Module1& game);

} // namespace game_positions
