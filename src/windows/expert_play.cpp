#include "expert/seat_state.h"
#include "rules/card.h"
#include "windows/ary.h"

// Without its table the item is disabled after the one message, so the
// menu offers the choice no more.
void ary::expertx_Click()
{
    if (!expertTable.table()) {
        expertSeats = {};
        expertx.setEnabled(false);
        platform.dialogs.inform(QStringLiteral("Expert Computer"),
                                expertTable.error() + QStringLiteral(" The computer plays at its usual level."));
        return;
    }
    expertSeats[1] = expertSeats[2] = !expertSeats[1];
    expertx.setChecked(expertSeats[1]);
}

// As hold_check does, from the dice as they landed, and through the same clicks on the dice.
void ary::expert_hold()
{
    const auto seat = seat_state::of(state.score_sheet[state.current_player]);
    const optimal_policy::Hold hold = optimal_policy::bestHold(*expertTable.table(), seat, state.dice_values);
    for (int n = 1; n <= Module1::dice; ++n) {
        if (hold.keep[n])
            die_Click(n);
    }
}

// After win_check, like win_choose, and through the same press on the card.
void ary::expert_choose()
{
    const auto seat = seat_state::of(state.score_sheet[state.current_player]);
    const optimal_policy::Row row = optimal_policy::bestRow(*expertTable.table(), seat, state.dice_values);
    press_row(row.row);
}
