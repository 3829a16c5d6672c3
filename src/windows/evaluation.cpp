#include "rules/offers.h"
#include "windows/ary.h"

// The dice are read from their labels once, as a throw lands; everything
// after works on the values read.
void ary::die_check()
{
    for (int n = 1; n <= Module1::dice; ++n)
        state.dice_values[n] = short(card::cellValue(die(n).caption()));
    state.face_counts = evaluation::count(state.dice_values);
}

void ary::win_check()
{
    evaluation::Rows open;
    for (int r : card::scoringRows)
        open[r] = t(r).caption().isEmpty();
    const evaluation::Offers offers = evaluation::offers(state.face_counts, open);
    for (int r : card::scoringRows) {
        if (offers[r] == evaluation::noOffer)
            continue;
        t(r).setCaption(card::cellText(r, offers[r]));
        t(r).setBackColor(colors::red);
    }
    if (!isComputerTurn())
        Image1.setEnabled(true);
}
