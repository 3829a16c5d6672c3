/*
 * Turns the table's decisions into a seat's moves, passing the game's card and dice to
 * optimal_policy and returning the dice to click, in ascending order, or the card row.
 */
#include "expert/expert_strategy.h"

#include "expert/seat_state.h"

std::vector<int> ExpertStrategy::holdClicks(const Module1& game)
{
    // table() is null until the values are in memory, so a seat may ask only after that.
    const optimal_policy::Hold hold = bestHold(*table(), game);
    std::vector<int> clicks;
    for (int n = 1; n <= Module1::dice; ++n) {
        if (hold.keep[std::size_t(n)])
            clicks.push_back(n);
    }
    return clicks;
}

int ExpertStrategy::row(const Module1& game)
{
    return bestRow(*table(), game).row;
}

optimal_policy::Hold ExpertStrategy::bestHold(const optimal_policy::Table& table, const Module1& game) const
{
    return optimal_policy::bestHold(table, seat_state::of(game.card()), game.dice_values);
}

optimal_policy::Row ExpertStrategy::bestRow(const optimal_policy::Table& table, const Module1& game) const
{
    return optimal_policy::bestRow(table, seat_state::of(game.card()), game.dice_values);
}
