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
    const bool person = state.game_running && !isComputerTurn();
    const bool holding = person && state.phase == Module1::Phase::holding;
    const bool choosing = person && state.phase == Module1::Phase::awaitingRow;
    if (!holding && !choosing) {
        platform.dialogs.inform(title, QStringLiteral("There is nothing to decide yet."));
        return;
    }
    const optimal_policy::Table* table = expert.table();
    if (!table) {
        platform.dialogs.inform(title, expert.error() + QStringLiteral(" There is no hint without it."));
        return;
    }
    QString advice;
    if (holding) {
        const optimal_policy::Hold hold = expert.bestHold(*table, state);
        bool any = false;
        for (int n = 1; n <= Module1::dice; ++n) {
            keepFrame(n).setVisible(hold.keep[std::size_t(n)]);
            any = any || hold.keep[std::size_t(n)];
        }
        advice = (any ? QStringLiteral("Keep the framed dice") : QStringLiteral("Throw all five again"))
                 + expected(hold.expected);
    } else {
        const optimal_policy::Row row = expert.bestRow(*table, state);
        frameRow(row.row);
        advice = QStringLiteral("Take the framed row") + expected(row.expected);
    }
    hintText.setCaption(advice);
    hintText.setVisible(true);
    events.hinted(state, advice);
}

void ary::hideHint()
{
    for (int n = 1; n <= Module1::dice; ++n)
        keepFrame(n).setVisible(false);
    hintText.setVisible(false);
}
