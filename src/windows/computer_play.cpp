#include "windows/ary.h"

void ary::setThrowWait(ComputerWait pause)
{
    comp_push.setInterval(pacing.ms(pause));
}

SeatStrategy& ary::strategy()
{
    return isExpertTurn() ? static_cast<SeatStrategy&>(expert) : classic;
}

// Its first throw, or its holds and its second throw.
void ary::comp_push_Timer()
{
    comp_push.setEnabled(false);
    setThrowWait(ComputerWait::holding);
    if (state.phase == Module1::Phase::holding) {
        for (int n : strategy().holdClicks(state))
            die_Click(n);
    }
    roller_Click();
}

void ary::comp_choose_Timer()
{
    comp_choose.setEnabled(false);
    take_row(strategy().row(state));
}
