/*
 * Counts the thrown faces and turns them into offers on the card; die_check must run before
 * win_check, which reads its face_counts.
 */
#include "rules/offers.h"
#include "windows/ary.h"

void ary::die_check()
{
    state.face_counts = evaluation::count(state.dice_values);
}

void ary::win_check()
{
    card::Card& card = state.card();
    evaluation::Rows open;
    for (int r : card::scoringRows)
        open[r] = card[r].status == Module1::CellStatus::open;
    const evaluation::Offers offers = evaluation::offers(state.face_counts, open);
    for (int r : card::scoringRows) {
        // Rows without an offer keep their status and value.
        if (offers[r] != evaluation::noOffer)
            card[r] = {Module1::CellStatus::offered, offers[r]};
    }
    showCard();
    if (!isComputerTurn())
        Image1.setEnabled(true);
    events.offered(state);
}
