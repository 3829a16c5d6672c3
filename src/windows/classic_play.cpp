#include "classic/hold_strategy.h"
#include "classic/row_choice.h"
#include "windows/ary.h"

// The Classic computer's seat: its rules decide, and it acts through the same
// clicks on the dice and the same press on the card as a person.

void ary::hold_check()
{
    const card::Column& column = state.score_sheet[state.current_player];
    const hold_strategy::OpenRows open{column[card::fullHouse].isEmpty(), column[card::lowStraight].isEmpty(),
                                       column[card::highStraight].isEmpty(), column[card::fiveOfAKind].isEmpty()};
    // Counted afresh from the hand as it lies: the decision is made on it.
    state.face_counts = evaluation::count(state.dice_values);
    for (int n : hold_strategy::clicks(state.dice_values, state.face_counts, open))
        die_Click(n);
}

void ary::win_choose()
{
    const int other = state.current_player == 1 ? 2 : 1;
    const int progress = card::filledScoringRows(state.score_sheet[other]);
    row_choice::Card cells;
    for (int r : card::scoringRows)
        cells[r] = {t(r).backColor() == colors::red, t(r).caption().isEmpty(), card::cellValue(t(r).caption())};
    const row_choice::Choice choice = row_choice::choose(cells, state.face_counts, progress);
    fallbackChoices += choice.fallback ? 1 : 0;
    press_row(choice.row);
}
