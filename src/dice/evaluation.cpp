/*
 * Reads the dice captions into face values and counts, then writes the hand's offers in red into
 * the card's empty rows.
 */
#include "dice/evaluation.h"
#include "windows/ary.h"

void ary::die_check()
{
    for (int n = 1; n <= Module1::dice; ++n)
        state.dice_values[n] = short(evaluation::cellValue(die(n).caption()));
    state.face_counts = evaluation::count(state.dice_values);
}

void ary::win_check()
{
    // The offers are worked out from face_counts, so the dice are read afresh first.
    die_check();
    evaluation::Rows open;
    for (int r : evaluation::scoringRows)
        open[r] = t(r).caption().isEmpty();
    const evaluation::Offers offers = evaluation::offers(state.face_counts, open);
    for (int r : evaluation::scoringRows) {
        if (offers[r] == evaluation::noOffer)
            continue;
        t(r).setCaption(evaluation::cellText(r, offers[r]));
        t(r).setBackColor(colors::red);
    }
    if (!isComputerTurn())
        Image1.setEnabled(true);
}
