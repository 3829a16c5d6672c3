#include "windows/ary.h"

#include "expert/expert_strategy.h"

#include <QCoreApplication>

void ary::setThrowWait(ComputerWait pause)
{
    comp_push.setInterval(pacing.ms(pause));
}

// An Expert seat whose table is not ready makes this decision by the
// Classic rules, and the game says so once.
SeatStrategy& ary::strategy()
{
    if (!isExpertTurn())
        return classic;
    if (expert.table())
        return expert;
    expertNote(expertTable.state() == ExpertTable::State::reading
                   ? QCoreApplication::translate("Expert", "The Expert is getting ready: usual play for now.")
                   : QCoreApplication::translate("Expert", "The Expert's table cannot be used: usual play."));
    return classic;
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
