#include "windows/ary.h"

#include <cstdint>

namespace {

const QString title = QStringLiteral("Hint");

enum class Decision : std::uint8_t { none, hold, row };

Decision decisionNow(const Module1& state)
{
    if (!state.game_running || state.computerPlays())
        return Decision::none;
    if (state.phase == Module1::Phase::holding)
        return Decision::hold;
    return state.phase == Module1::Phase::awaitingRow ? Decision::row : Decision::none;
}

QString expected(double total)
{
    return QStringLiteral(": expected final score %1").arg(total, 0, 'f', 1);
}

} // namespace

// Only the frames and the hint's line change: the dice, the card and the
// turn stay exactly as they are. While the table is read the line says so,
// and the hint follows once it is ready.
void ary::hintx_Click()
{
    const Decision decision = decisionNow(state);
    if (decision == Decision::none) {
        platform.dialogs.inform(title, QStringLiteral("There is nothing to decide yet."));
        return;
    }
    if (expertTable.state() == ExpertTable::State::unavailable) {
        platform.dialogs.inform(title, expert.error() + QStringLiteral(" There is no hint without it."));
        return;
    }
    if (expert.table()) {
        showHint();
        return;
    }
    const QString waiting = QStringLiteral("The Expert is still getting ready.");
    hintText.setCaption(waiting);
    hintText.setVisible(true);
    events.hinted(state, waiting);
    hintAwaitsTable_ = true;
}

// The table takes the player's choice before the frames move to the Expert's.
void ary::showHint()
{
    const optimal_policy::Table& table = *expert.table();
    if (decisionNow(state) == Decision::hold)
        hintTable.fillHolds(table, state);
    else
        hintTable.fillRows(table, state, framedRow);
    const QString advice = hintAdvice(table);
    hintText.setCaption(advice);
    hintText.setVisible(true);
    hintTable.show();
    events.hinted(state, advice);
    announce(hintTable.reading());
}

QString ary::hintAdvice(const optimal_policy::Table& table)
{
    if (decisionNow(state) == Decision::hold) {
        const optimal_policy::Hold hold = expert.bestHold(table, state);
        bool any = false;
        for (int n = 1; n <= Module1::dice; ++n) {
            keepFrame(n).setVisible(hold.keep[std::size_t(n)]);
            any = any || hold.keep[std::size_t(n)];
        }
        return (any ? QStringLiteral("Keep the framed dice") : QStringLiteral("Throw all five again"))
               + expected(hold.expected);
    }
    const optimal_policy::Row row = expert.bestRow(table, state);
    frameRow(row.row);
    return QStringLiteral("Take the framed row") + expected(row.expected);
}

void ary::hintWhenReady()
{
    if (!hintAwaitsTable_ || expertTable.state() == ExpertTable::State::reading)
        return;
    hintAwaitsTable_ = false;
    if (!expert.table())
        hintText.setCaption(QStringLiteral("The Expert's table cannot be used."));
    else if (decisionNow(state) != Decision::none)
        showHint();
}

void ary::hideHint()
{
    hintAwaitsTable_ = false;
    for (int n = 1; n <= Module1::dice; ++n)
        keepFrame(n).setVisible(false);
    hintText.setVisible(false);
    hintTable.setVisible(false);
}
