/*
 * One-shot timers for the computer's turn: each disables itself, then holds and rolls or chooses a
 * row.
 */
#include "windows/ary.h"

void ary::comp_push_Timer()
{
    comp_push.setEnabled(false);
    if (comp_push.interval() == 500 || comp_push.interval() == 2500)
        comp_push.setInterval(1500);
    if (hold_timer.enabled())
        hold_check();
    roller_Click();
}

void ary::comp_choose_Timer()
{
    comp_choose.setEnabled(false);
    win_choose();
}
