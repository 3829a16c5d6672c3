#include "computer/row_choice.h"
#include "scoring/card.h"
#include "windows/ary.h"

namespace {

// The seat's card as its last turn change stored it: nothing of this turn
// is committed before the choice, so it is the card the turn started with.
optimal_policy::SeatState seatState(const card::Column& column)
{
    optimal_policy::SeatState seat;
    for (int r : card::scoringRows) {
        if (column[r].isEmpty())
            continue;
        const int value = card::cellValue(column[r]);
        seat.filled |= optimal_policy::rowBit(r);
        seat.points += value;
        seat.upper += card::isUpper(r) ? value : 0;
    }
    return seat;
}

optimal_policy::Faces faces(const Module1& state)
{
    optimal_policy::Faces f{};
    for (int n = 1; n <= Module1::dice; ++n)
        f[n - 1] = state.dice_values[n];
    return f;
}

} // namespace

void ary::expertx_Click()
{
    if (expertUnavailable)
        return;
    if (!expertTable.table()) {
        expertUnavailable = true;
        expertSeats = {};
        expertx.setEnabled(false);
        platform.dialogs.inform(QStringLiteral("Expert Computer"),
                                expertTable.error() + QStringLiteral(" The computer plays at its usual level."));
        return;
    }
    expertSeats[1] = expertSeats[2] = !expertSeats[1];
    expertx.setChecked(expertChecked());
}

// As hold_check does, from the dice as they landed, and through the same clicks on the dice.
void ary::expert_hold()
{
    const auto seat = seatState(state.score_sheet[state.current_player]);
    const optimal_policy::Hold hold = optimal_policy::bestHold(*expertTable.table(), seat, faces(state));
    for (int n = 1; n <= Module1::dice; ++n) {
        if (hold.keep[n - 1])
            die_Click(n);
    }
}

// After win_check, like win_choose, and through the same press on the card.
void ary::expert_choose()
{
    const auto seat = seatState(state.score_sheet[state.current_player]);
    const optimal_policy::Row row = optimal_policy::bestRow(*expertTable.table(), seat, faces(state));
    Image1_MouseDown(1, 0, 1, t(row.row).top() - row_choice::pressOffset);
}
