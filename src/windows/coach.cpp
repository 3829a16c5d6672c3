#include "expert/choice_ranking.h"
#include "expert/expert_strategy.h"
#include "expert/seat_state.h"
#include "windows/ary.h"
#include "windows/hint_table.h"
#include "windows/score_sheet.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// Read when asked, after the language is installed.
QString title() { return QCoreApplication::translate("Coach", "Coach"); }

QStringList answers()
{
    return {QCoreApplication::translate("Coach", "&Show best"), QCoreApplication::translate("Coach", "&Keep mine"),
            QCoreApplication::translate("Coach", "&Try again")};
}

enum Answer : int { showBest, keepMine, tryAgain };

QString ranked(const choice_ranking::Rank& rank)
{
    //: %1: the choice's rank among all, as "ranked 3 of 32".
    return QCoreApplication::translate("Coach", "Yours is %1.").arg(HintTable::rankText(rank));
}

QString points(double difference)
{
    return QLocale().toString(-difference, 'f', 2);
}

} // namespace

const std::array<ary::CoachLevel, 4>& ary::coachLevels()
{
    static const std::array<CoachLevel, 4> levels{{{&ary::coachHalfx, 0.5},
                                                   {&ary::coachOnex, 1},
                                                   {&ary::coachTwox, 2},
                                                   {&ary::coachFivex, 5}}};
    return levels;
}

void ary::coachx_Click()
{
    coachOn_ = !coachOn_;
    coachx.setChecked(coachOn_);
    if (coachOn_) {
        expertTable.need();
        if (state.game_running && !state.game_over)
            sheet.setCoached(true);
    }
}

void ary::chooseCoachLevel(double points)
{
    coachThreshold_ = points;
    for (const CoachLevel& level : coachLevels())
        (this->*level.item).setChecked(level.points == points);
}

bool ary::coaching() const
{
    return coachOn_ && !isComputerTurn() && expert.table() != nullptr;
}

// The second throw with the dice held as they are.
bool ary::coachLetsThrow()
{
    if (!coaching())
        return true;
    const optimal_policy::Table& table = *expert.table();
    const auto holds = choice_ranking::holds(table, seat_state::of(state.card()), state.dice_values);
    const auto rank = choice_ranking::rankOf(holds, choice_ranking::keptOf(state.dice_values, state.held));
    if (-rank.difference <= coachThreshold_)
        return true;
    //: %1: the points lost, as "1.25"; %2: the hold's rank, as "Yours is ranked 3 of 32."
    return coachAnswer(QCoreApplication::translate("Coach", "Throwing with these dice held loses %1 points against the Expert's hold. %2")
                           .arg(points(rank.difference), ranked(rank)));
}

// A row costing more than the threshold, or a 0 where another open row scores.
bool ary::coachLetsRow(int row)
{
    if (!coaching())
        return true;
    const optimal_policy::Table& table = *expert.table();
    const auto rows = choice_ranking::rows(table, seat_state::of(state.card()), state.dice_values);
    const auto chosen = std::find_if(rows.begin(), rows.end(), [row](const auto& r) { return r.row == row; });
    if (chosen == rows.end())
        return true;
    const bool wasted
        = chosen->score == 0 && std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.score > 0; });
    const choice_ranking::Rank rank = choice_ranking::rankOf(rows, row);
    if (!wasted && -rank.difference <= coachThreshold_)
        return true;
    const QString name = card::caption(row);
    //: %1: the row chosen; %2: the points lost, as "1.25"; %3: the row's rank, as "Yours is ranked 3 of 13."
    const QString cost = QCoreApplication::translate("Coach", "%1 loses %2 points against the Expert's row. %3")
                             .arg(name, points(rank.difference), ranked(rank));
    //: %1: the row chosen, which scores 0; %2: what it loses, the sentence above.
    return coachAnswer(wasted ? QCoreApplication::translate("Coach", "%1 scores 0 while another open row scores more. %2").arg(name, cost)
                              : cost);
}

// Show best frames the Expert's choice and waits; Try again waits as well,
// with nothing committed: the player chooses anew.
bool ary::coachAnswer(const QString& text)
{
    const int answer = platform.dialogs.choose(title(), text, answers(), tryAgain);
    if (answer == showBest)
        showHint();
    return answer == keepMine;
}
