#include "expert/seat_state.h"
#include "rules/card.h"
#include "windows/ary.h"

namespace {

// The table an Expert seat plays now; without it the seat makes this
// decision by the Classic rules, and the game says so once.
const optimal_policy::Table* tableOrNote(ary& w)
{
    const optimal_policy::Table* table = w.expertTable.table();
    if (!table)
        w.expertNote(w.expertTable.state() == ExpertTable::State::reading
                         ? QStringLiteral("The Expert is getting ready: usual play for now.")
                         : QStringLiteral("The Expert's table cannot be used: usual play."));
    return table;
}

} // namespace

// Without its table the item is disabled after the one message, so the
// menu offers the choice no more. While the table is read the tick stays
// and takes effect once it is ready.
void ary::expertx_Click()
{
    if (expertTable.state() == ExpertTable::State::unavailable) {
        expertSeats = {};
        expertx.setEnabled(false);
        platform.dialogs.inform(QStringLiteral("Expert Computer"),
                                expertTable.error() + QStringLiteral(" The computer plays at its usual level."));
        return;
    }
    expertSeats[1] = expertSeats[2] = !expertSeats[1];
    expertx.setChecked(expertSeats[1]);
    if (expertSeats[1])
        expertTable.need();
}

// As hold_check does, from the dice as they landed, and through the same clicks on the dice.
void ary::expert_hold()
{
    const optimal_policy::Table* table = tableOrNote(*this);
    if (!table) {
        hold_check();
        return;
    }
    const auto seat = seat_state::of(state.score_sheet[state.current_player]);
    const optimal_policy::Hold hold = optimal_policy::bestHold(*table, seat, state.dice_values);
    for (int n = 1; n <= Module1::dice; ++n) {
        if (hold.keep[n])
            die_Click(n);
    }
}

// After win_check, like win_choose, and through the same press on the card.
void ary::expert_choose()
{
    const optimal_policy::Table* table = tableOrNote(*this);
    if (!table) {
        win_choose();
        return;
    }
    const auto seat = seat_state::of(state.score_sheet[state.current_player]);
    press_row(optimal_policy::bestRow(*table, seat, state.dice_values).row);
}

void ary::expertTableChanged()
{
    if (expertTable.fileChanged())
        expertNote(QStringLiteral("The Expert's table changed: working it out again."));
    // A tick made while the file was checked cannot take effect; the next tick says why.
    if (expertTable.state() == ExpertTable::State::unavailable && expertSeats[1]) {
        expertSeats = {};
        expertx.setChecked(false);
        expertNote(QStringLiteral("The Expert's table cannot be used: usual play."));
    }
    hintWhenReady();
    sheet.follow();
}

void ary::expertNote(const QString& note)
{
    if (expertNoted.contains(note))
        return;
    expertNoted << note;
    for (int n = 1; n <= Module1::dice; ++n)
        keepFrame(n).setVisible(false);
    hintText.setCaption(note);
    hintText.setVisible(true);
}
