#include "expert/seat_state.h"
#include "windows/ary.h"

#include <cstdint>

namespace {

const QString title = QStringLiteral("Hint");

enum class Decision : std::uint8_t { none, hold, row };

Decision decisionNow(const ary& w)
{
    const bool person = w.state.game_running && !w.isComputerTurn() && !w.Picture2.visible();
    if (person && w.state.throw_count == 1 && w.state.hold_enabled)
        return Decision::hold;
    return person && w.Image1.enabled() ? Decision::row : Decision::none;
}

QString expected(double total)
{
    return QStringLiteral(": expected final score %1").arg(total, 0, 'f', 1);
}

void showHint(ary& w, const optimal_policy::Table& table, Decision decision)
{
    const auto seat = seat_state::of(w.state.score_sheet[w.state.current_player]);
    if (decision == Decision::hold) {
        const optimal_policy::Hold hold = optimal_policy::bestHold(table, seat, w.state.dice_values);
        bool any = false;
        for (int n = 1; n <= Module1::dice; ++n) {
            w.keepFrame(n).setVisible(hold.keep[std::size_t(n)]);
            any = any || hold.keep[std::size_t(n)];
        }
        w.hintText.setCaption((any ? QStringLiteral("Keep the framed dice") : QStringLiteral("Throw all five again"))
                              + expected(hold.expected));
    } else {
        const optimal_policy::Row row = optimal_policy::bestRow(table, seat, w.state.dice_values);
        w.frameRow(row.row);
        w.hintText.setCaption(QStringLiteral("Take the framed row") + expected(row.expected));
    }
    w.hintText.setVisible(true);
}

} // namespace

// Only the frames and the hint's line change: the dice, the card and the
// turn stay exactly as they are. While the table is read the line says so,
// and the hint follows once it is ready.
void ary::hintx_Click()
{
    const Decision decision = decisionNow(*this);
    if (decision == Decision::none) {
        platform.dialogs.inform(title, QStringLiteral("There is nothing to decide yet."));
        return;
    }
    if (expertTable.state() == ExpertTable::State::unavailable) {
        platform.dialogs.inform(title, expertTable.error() + QStringLiteral(" There is no hint without it."));
        return;
    }
    if (const optimal_policy::Table* table = expertTable.table()) {
        showHint(*this, *table, decision);
        return;
    }
    hintText.setCaption(QStringLiteral("The Expert is still getting ready."));
    hintText.setVisible(true);
    hintAwaitsTable = true;
}

void ary::hintWhenReady()
{
    if (!hintAwaitsTable || expertTable.state() == ExpertTable::State::reading)
        return;
    hintAwaitsTable = false;
    const optimal_policy::Table* table = expertTable.table();
    if (!table)
        hintText.setCaption(QStringLiteral("The Expert's table cannot be used."));
    else if (const Decision decision = decisionNow(*this); decision != Decision::none)
        showHint(*this, *table, decision);
}

void ary::hideHint()
{
    hintAwaitsTable = false;
    for (int n = 1; n <= Module1::dice; ++n)
        keepFrame(n).setVisible(false);
    hintText.setVisible(false);
}
