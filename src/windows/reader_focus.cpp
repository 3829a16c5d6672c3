#include "platform/input_gate.h"
#include "rules/card.h"
#include "windows/ary.h"

int ary::ReaderScreen::focusedRow() const
{
    for (int r : card::scoringRows) {
        if (&w.t(r) == w.focused())
            return r;
    }
    return 0;
}

// The framed row while the card takes a press, THROW DICE while it takes a
// throw, die 1 while holds are taken; otherwise the play area, never a
// control a panel hides.
void ary::focusNextAction()
{
    using input_gate::takesInput;
    if (!visible())
        return;
    if (framedRow != 0 && takesInput(t(framedRow)))
        t(framedRow).setFocus();
    else if (takesInput(roller))
        roller.setFocus();
    else if (state.hold_enabled && takesInput(die(1)))
        die(1).setFocus();
    else
        setFocus();
}
