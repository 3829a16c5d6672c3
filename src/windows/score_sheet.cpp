#include "windows/score_sheet.h"

#include "coach/game_positions.h"
#include "rules/recorded_card.h"
#include "rules/totals.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// Each decision's cost in the chooser's chance to win: the chance after the
// Expert's choice, which comes just after the one made, less the chance
// after the one made; 0 where no Expert's choice follows, the two agreeing.
std::vector<ScoreSheet::ChanceCosts> costsOf(const std::vector<game_positions::Move>& moves,
                                             const std::vector<win_chance::Chances>& known, const GameRecord& record)
{
    using game_positions::Step;
    std::vector<ScoreSheet::ChanceCosts> costs(record.turns.size());
    std::optional<double> made;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const game_positions::Move& m = moves[i];
        const bool hold = m.step == Step::hold || m.step == Step::bestHold;
        if (!hold && m.step != Step::row && m.step != Step::bestRow)
            continue;
        const auto seat = std::size_t(record.turns[m.turn].seat);
        const auto chance = i < known.size() ? std::optional(known[i].chance[seat]) : std::nullopt;
        std::optional<double>& cost = hold ? costs[m.turn].hold : costs[m.turn].row;
        if (m.played()) {
            made = chance;
            cost = chance ? std::optional(0.0) : std::nullopt;
        } else {
            cost = chance && made ? std::optional(*chance - *made) : std::nullopt;
        }
    }
    return costs;
}

} // namespace

ScoreSheet::ScoreSheet(const Module1& game, const GameRecord& record, const ExpertTable& table)
    : Form(QCoreApplication::translate("ScoreSheet", "Score Sheet"), 11700, 9000), game_(game), record_(record), table_(table)
{
}

// From Continue until the next New Game.
bool ScoreSheet::onSheet() const
{
    return game_.game_running || !record_.turns.empty();
}

QString ScoreSheet::name(int seat) const
{
    return onSheet() ? game_.player_names[seat] : QCoreApplication::translate("ScoreSheet", "Seat %1").arg(QLocale().toString(seat));
}

card::Column ScoreSheet::column(int seat) const
{
    return recorded_card::column(record_, seat);
}

int ScoreSheet::passingRow(int seat) const
{
    const auto& turns = record_.turns;
    if (game_.phase != Module1::Phase::passingTurn || turns.empty() || turns.back().seat != seat)
        return 0;
    return turns.back().row;
}

int ScoreSheet::seatAtPlay() const
{
    return game_.game_running ? game_.current_player : 0;
}

bool ScoreSheet::over() const
{
    return game_.game_over && !record_.turns.empty();
}

int ScoreSheet::leader() const
{
    return card::leadingSeat({card::Column{}, column(1), column(2)});
}

QString ScoreSheet::standing() const
{
    if (over()) {
        const int first = card::grandTotalOf(column(1)), second = card::grandTotalOf(column(2));
        if (const int seat = leader())
            //: %1: the winner's name; %2 and %3: the winner's and the other's totals.
            return QCoreApplication::translate("ScoreSheet", "Game over: %1 wins, %2 to %3.")
                .arg(name(seat), QLocale().toString(std::max(first, second)), QLocale().toString(std::min(first, second)));
        //: %1: both players' total.
        return QCoreApplication::translate("ScoreSheet", "Game over: a draw at %1.").arg(QLocale().toString(first));
    }
    if (const int seat = seatAtPlay()) {
        const int round = card::filledScoringRows(column(seat)) + (game_.phase == Module1::Phase::passingTurn ? 0 : 1);
        //: %1: the round in play; %2: the rounds a game has; %3: the name of the player at play.
        return QCoreApplication::translate("ScoreSheet", "Round %1 of %2: %3 to play.")
            .arg(QLocale().toString(std::min(round, int(card::scoringRows.size()))),
                 QLocale().toString(int(card::scoringRows.size())), name(seat));
    }
    //: "File > New Game" names the menu command as the menus show it.
    return QCoreApplication::translate("ScoreSheet", "No game in play: File > New Game starts one.");
}

// Never waits for the table: a shown sheet asking for it starts its read,
// and shows the cards meanwhile. A hidden one, filled ahead of its showing,
// does not ask, so that the values stay out of memory until a review.
std::optional<game_review::Review> ScoreSheet::review() const
{
    if (!visible() && table_.state() != ExpertTable::State::ready)
        return std::nullopt;
    if (const optimal_policy::Table* table = table_.table())
        return game_review::reckon(*table, record_);
    return std::nullopt;
}

QString ScoreSheet::reviewUnavailable() const
{
    if (table_.state() == ExpertTable::State::reading)
        return QCoreApplication::translate("ScoreSheet", "The Expert computer's table is still being read; the review shows once it is.");
    //: %1: why the Expert's table cannot be used, a sentence or more.
    return QCoreApplication::translate("ScoreSheet", "%1 The review needs it; the score sheet works without it.").arg(table_.error());
}

ScoreSheet::UpperProgress ScoreSheet::upper(int seat) const
{
    constexpr int parDice = 3;
    UpperProgress progress;
    for (const TurnRecord& turn : record_.turns) {
        if (turn.seat != seat || !turn.committed() || !card::isUpper(turn.row))
            continue;
        progress.points += card::cellValue(turn.value);
        progress.par += parDice * turn.row;
        ++progress.filled;
    }
    return progress;
}

QString ScoreSheet::upperText(int seat) const
{
    const UpperProgress p = upper(seat);
    const int ahead = p.points - p.par;
    const QString par = ahead == 0 ? QCoreApplication::translate("ScoreSheet", "level with three of each face")
                        : ahead > 0 ? QCoreApplication::translate("ScoreSheet", "%1 ahead of three of each face").arg(QLocale().toString(ahead))
                                    : QCoreApplication::translate("ScoreSheet", "%1 behind three of each face").arg(QLocale().toString(-ahead));
    //: %1: the player's name; %2: the upper rows' points; %3: how many of the six are filled; %4: how they stand against three of each face, as "2 ahead of three of each face". What the bonus needs follows.
    QString text = QCoreApplication::translate("ScoreSheet", "%1: upper rows %2 in %3 of 6, %4")
                       .arg(name(seat), QLocale().toString(p.points), QLocale().toString(p.filled), par);
    const int won = totals::bonusFor(p.points);
    // The tiers run highest first: the next one up is the lowest not yet reached.
    const auto next = std::find_if(totals::bonusTiers.rbegin(), totals::bonusTiers.rend(),
                                   [&p](const totals::BonusTier& tier) { return p.points < tier.from; });
    if (won > 0)
        //: Follows the upper rows' line; %1: the bonus won.
        text += QCoreApplication::translate("ScoreSheet", "; bonus %1 won").arg(QLocale().toString(won));
    if (next == totals::bonusTiers.rend())
        return text + u'.';
    if (p.filled == int(card::upperRows.size()))
        return text + (won > 0 ? QStringLiteral(".") : QCoreApplication::translate("ScoreSheet", "; no bonus."));
    //: Ends the upper rows' line; %1: the points still needed; %2: the bonus they win.
    return text + QCoreApplication::translate("ScoreSheet", "; %1 more for a bonus of %2.")
                      .arg(QLocale().toString(next->from - p.points), QLocale().toString(next->bonus));
}

const optimal_policy::Table* ScoreSheet::readyTable() const
{
    return table_.state() == ExpertTable::State::ready ? table_.table() : nullptr;
}

std::vector<const game_review::Turn*> ScoreSheet::inPlay(const game_review::Review& review) const
{
    std::array<std::size_t, Module1::seats + 1> next{};
    std::vector<const game_review::Turn*> turns;
    for (const TurnRecord& played : record_.turns)
        turns.push_back(&review[std::size_t(played.seat)].turns[next[std::size_t(played.seat)]++]);
    return turns;
}

void ScoreSheet::choose(std::size_t turn, Moment moment)
{
    const optimal_policy::Table* table = readyTable();
    if (!table || turn >= record_.turns.size())
        return;
    const TurnRecord& played = record_.turns[turn];
    const bool hold = moment == Moment::hold;
    if (!(played.throws == Module1::throws && (hold || played.committed()))) {
        chosen_.closeBox();
        return;
    }
    using game_positions::Step;
    const auto moves = game_positions::moves(*table, record_, game_positions::playsOf(game_));
    auto at = [&moves, turn](Step step) {
        return std::find_if(moves.begin(), moves.end(), [&](const auto& m) { return m.turn == turn && m.step == step; })
            ->position;
    };
    const QString& chooser = name(played.seat);
    if (hold)
        chosen_.fillHolds(*table, at(Step::firstThrow), at(Step::hold).kept, chooser);
    else
        chosen_.fillRows(*table, at(Step::secondThrow), played.row, chooser);
    chosen_.show();
    announce(chosen_.reading());
}

ScoreSheet::WinChances ScoreSheet::winChances() const
{
    const optimal_policy::Table* table = readyTable();
    if (!visible() || !table || !onSheet())
        return {};
    const auto moves = game_positions::moves(*table, record_, game_positions::playsOf(game_));
    std::vector<win_chance::Position> positions;
    for (const game_positions::Move& m : moves)
        positions.push_back(m.position);
    chances_.follow(*table, std::move(positions));
    const std::vector<win_chance::Chances> known = chances_.known();
    WinChances out;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!moves[i].played())
            continue;
        ++out.wanted;
        if (i < known.size())
            out.known.push_back(known[i]);
    }
    out.costs = costsOf(moves, known, record_);
    return out;
}
