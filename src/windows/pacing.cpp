#include "windows/ary.h"

void ary::comp_push_Timer()
{
    comp_push.setEnabled(false);
    if (comp_push.interval() == pacing::throwAfterAnnouncementMs || comp_push.interval() == pacing::openingThrowMs)
        comp_push.setInterval(pacing::holdingMs);
    if (hold_timer.enabled())
        isExpertTurn() ? expert_hold() : hold_check();
    roller_Click();
}

void ary::comp_choose_Timer()
{
    comp_choose.setEnabled(false);
    isExpertTurn() ? expert_choose() : win_choose();
}
