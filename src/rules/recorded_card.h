#pragma once

#include "rules/card.h"
#include "state/game_record.h"

// A seat's card as the game record tells it: every committed row with its
// value as committed, and the computed rows as the card computes them. The
// card on screen shows only the seat at play; this shows either seat.
namespace recorded_card {

card::Column column(const GameRecord& record, int seat);

} // namespace recorded_card
