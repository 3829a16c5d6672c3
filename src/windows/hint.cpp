#include "windows/ary.h"

#include "coach/game_positions.h"
#include "expert/expert_strategy.h"
#include "windows/hint_table.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdint>

namespace {

QString title() { return QCoreApplication::translate("Hint", "Hint"); }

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
    return QCoreApplication::translate("Hint", ": expected final score %1").arg(QLocale().toString(total, 'f', 1));
}

// The dice to keep by number and face, for a reader, who cannot see the
// frames: "Keep die 2 (6), die 3 (6) and die 5 (6)".
QString keepNamed(const Module1& state, const optimal_policy::Hold& hold)
{
    QStringList dice;
    for (int n = 1; n <= Module1::dice; ++n) {
        if (hold.keep[std::size_t(n)])
            dice << QCoreApplication::translate("Hint", "die %1 (%2)").arg(n).arg(state.dice_values[n]);
    }
    const QString last = dice.takeLast();
    if (dice.isEmpty())
        return QCoreApplication::translate("Hint", "Keep %1").arg(last);
    return QCoreApplication::translate("Hint", "Keep %1 and %2").arg(dice.join(QCoreApplication::translate("Hint", ", ")), last);
}

} // namespace

// Only the frames and the hint's line change: the dice, the card and the
// turn stay exactly as they are. While the table is read the line says so,
// and the hint follows once it is ready.
void ary::hintx_Click()
{
    const Decision decision = decisionNow(state);
    if (decision == Decision::none) {
        platform.dialogs.inform(title(), QCoreApplication::translate("Hint", "There is nothing to decide yet."));
        return;
    }
    if (expertTable.state() == ExpertTable::State::unavailable) {
        platform.dialogs.inform(title(), QCoreApplication::translate("Hint", "%1 There is no hint without it.").arg(expert.error()));
        return;
    }
    if (expert.table()) {
        showHint();
        return;
    }
    const QString waiting = QCoreApplication::translate("Hint", "The Expert is still getting ready.");
    showHintLine(waiting);
    events.hinted(state, waiting);
    hintAwaitsTable_ = true;
}

// The table takes the player's choice before the frames move to the Expert's.
void ary::showHint()
{
    const optimal_policy::Table& table = *expert.table();
    const win_chance::Position now = game_positions::now(state);
    if (decisionNow(state) == Decision::hold)
        hintTable.fillHolds(table, now, choice_ranking::keptOf(state.dice_values, state.held), QString());
    else
        hintTable.fillRows(table, now, framedRow, QString());
    const HintLine line = hintAdvice(table);
    showHintLine(line.shown, line.heard);
    hintTable.show();
    events.hinted(state, line.heard.isEmpty() ? line.shown : line.heard);
    announce(hintTable.reading());
}

// The line as it shows, and as a reader hears it where the frames say more.
ary::HintLine ary::hintAdvice(const optimal_policy::Table& table)
{
    if (decisionNow(state) == Decision::hold) {
        const optimal_policy::Hold hold = expert.bestHold(table, state);
        bool any = false;
        for (int n = 1; n <= Module1::dice; ++n) {
            keepFrame(n).setVisible(hold.keep[std::size_t(n)]);
            any = any || hold.keep[std::size_t(n)];
        }
        const QString shown = (any ? QCoreApplication::translate("Hint", "Keep the framed dice") : QCoreApplication::translate("Hint", "Throw all five again"))
                              + expected(hold.expected);
        return {shown, any ? keepNamed(state, hold) + expected(hold.expected) : QString()};
    }
    const optimal_policy::Row row = expert.bestRow(table, state);
    frameRow(row.row);
    return {QCoreApplication::translate("Hint", "Take the framed row") + expected(row.expected), QString()};
}

void ary::hintWhenReady()
{
    if (!hintAwaitsTable_ || expertTable.state() == ExpertTable::State::reading)
        return;
    hintAwaitsTable_ = false;
    if (!expert.table())
        showHintLine(QCoreApplication::translate("Hint", "The Expert's table cannot be used."));
    else if (decisionNow(state) != Decision::none)
        showHint();
}

void ary::showHintLine(const QString& shown, const QString& heard)
{
    hintText.setCaption(shown);
    hintText.setVisible(true);
    hintHeard_ = heard.isEmpty() ? shown : heard;
}

void ary::hideHint()
{
    hintAwaitsTable_ = false;
    for (int n = 1; n <= Module1::dice; ++n)
        keepFrame(n).setVisible(false);
    hintText.setVisible(false);
    hintTable.closeBox();
}
