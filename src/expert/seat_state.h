#pragma once

#include "expert/optimal_policy.h"
#include "rules/card.h"
#include "state/module1.h"

// What the optimal play needs to know of the seat at play, read from the game.
namespace seat_state {

// The seat's card: its filled rows (offers are not filled; nothing of this
// turn is committed before the choice, so it is the card the turn started with).
optimal_policy::SeatState of(const card::Card& card);

} // namespace seat_state
