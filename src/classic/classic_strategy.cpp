/*
 * Translates the game's state into the plain inputs of hold_strategy and row_choice and hands back
 * their answers, keeping nothing between calls but a count of fallback choices.
 */
#include "classic/classic_strategy.h"

#include "classic/hold_strategy.h"
#include "classic/row_choice.h"

std::vector<int> ClassicStrategy::holdClicks(const Module1& game)
{
    const card::Card& card = game.card();
    const hold_strategy::OpenRows open{!card[card::fullHouse].filled(), !card[card::lowStraight].filled(),
                                       !card[card::highStraight].filled(), !card[card::fiveOfAKind].filled()};
    // Counted afresh from the hand as it lies: the decision is made on it.
    return hold_strategy::clicks(game.dice_values, evaluation::count(game.dice_values), open);
}

int ClassicStrategy::row(const Module1& game)
{
    // Progress is read from the opponent's card: when seat 1 plays, seat 2's filled rows count.
    const int other = game.current_player == 1 ? 2 : 1;
    const int progress = card::filledScoringRows(game.cards[std::size_t(other)]);
    row_choice::Card cells;
    // A filled row is neither offered nor open, so both flags stay false and row_choice passes
    // over it.
    for (int r : card::scoringRows) {
        const Module1::Cell& cell = game.card()[r];
        cells[r] = {cell.status == Module1::CellStatus::offered, cell.status == Module1::CellStatus::open, cell.value};
    }
    const row_choice::Choice choice = row_choice::choose(cells, game.face_counts, progress);
    fallbackChoices += choice.fallback ? 1 : 0;
    return choice.row;
}
