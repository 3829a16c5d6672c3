#pragma once

#include "coach/win_chance.h"
#include "state/game_record.h"

#include <vector>

// A recorded game as the positions its chances to win are reckoned from.
namespace game_positions {

// Fresh cards first; then, for each turn, the position after each throw and
// decision as far as the turn went: its first throw, its hold (known once the
// second throw landed), its second throw, its row (the next turn before its
// first throw, or the full cards once the game is over).
std::vector<win_chance::Position> of(const GameRecord& record,
                                     const std::array<win_chance::Play, Module1::seats + 1>& plays);

} // namespace game_positions
