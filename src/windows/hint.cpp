#include "expert/seat_state.h"
#include "windows/ary.h"

namespace {

const QString title = QStringLiteral("Hint");

QString expected(double total)
{
    return QStringLiteral(": expected final score %1").arg(total, 0, 'f', 1);
}

} // namespace

// Only the frames and the hint's line change: the dice, the card and the
// turn stay exactly as they are.
void ary::hintx_Click()
{
    const bool person = state.game_running && !isComputerTurn() && !Picture2.visible();
    const bool holding = person && state.throw_count == 1 && state.hold_enabled;
    const bool choosing = person && Image1.enabled();
    if (!holding && !choosing) {
        platform.dialogs.inform(title, QStringLiteral("There is nothing to decide yet."));
        return;
    }
    const optimal_policy::Table* table = expertTable.table();
    if (!table) {
        platform.dialogs.inform(title, expertTable.error() + QStringLiteral(" There is no hint without it."));
        return;
    }
    const auto seat = seat_state::of(state.score_sheet[state.current_player]);
    if (holding) {
        const optimal_policy::Hold hold = optimal_policy::bestHold(*table, seat, state.dice_values);
        bool any = false;
        for (int n = 1; n <= Module1::dice; ++n) {
            keepFrame(n).setVisible(hold.keep[std::size_t(n)]);
            any = any || hold.keep[std::size_t(n)];
        }
        hintText.setCaption((any ? QStringLiteral("Keep the framed dice") : QStringLiteral("Throw all five again"))
                            + expected(hold.expected));
    } else {
        const optimal_policy::Row row = optimal_policy::bestRow(*table, seat, state.dice_values);
        frameRow(row.row);
        hintText.setCaption(QStringLiteral("Take the framed row") + expected(row.expected));
    }
    hintText.setVisible(true);
}

void ary::hideHint()
{
    for (int n = 1; n <= Module1::dice; ++n)
        keepFrame(n).setVisible(false);
    hintText.setVisible(false);
}
