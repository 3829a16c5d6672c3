#include "windows/score_sheet.h"

#include "coach/game_positions.h"
#include "rules/recorded_card.h"
#include "rules/totals.h"

#include <algorithm>

ScoreSheet::ScoreSheet(const Module1& game, const GameRecord& record, const ExpertTable& table)
    : Form(QStringLiteral("Score Sheet"), 11700, 9000), game_(game), record_(record), table_(table)
{
}

// From Continue until the next New Game.
bool ScoreSheet::onSheet() const
{
    return game_.game_running || !record_.turns.empty();
}

QString ScoreSheet::name(int seat) const
{
    return onSheet() ? game_.player_names[seat] : QStringLiteral("Seat %1").arg(seat);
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
            return QStringLiteral("Game over: %1 wins, %2 to %3.")
                .arg(name(seat))
                .arg(std::max(first, second))
                .arg(std::min(first, second));
        return QStringLiteral("Game over: a draw at %1.").arg(first);
    }
    if (const int seat = seatAtPlay()) {
        const int round = card::filledScoringRows(column(seat)) + (game_.phase == Module1::Phase::passingTurn ? 0 : 1);
        return QStringLiteral("Round %1 of %2: %3 to play.")
            .arg(std::min(round, int(card::scoringRows.size())))
            .arg(card::scoringRows.size())
            .arg(name(seat));
    }
    return QStringLiteral("No game in play: File > New Game starts one.");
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
        return QStringLiteral("The Expert computer's table is still being read; the review shows once it is.");
    return table_.error() + QStringLiteral(" The review needs it; the score sheet works without it.");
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
    QString text = QStringLiteral("%1: upper rows %2 in %3 of 6, ")
                       .arg(name(seat))
                       .arg(p.points)
                       .arg(p.filled);
    text += ahead == 0 ? QStringLiteral("level with three of each face")
            : ahead > 0 ? QStringLiteral("%1 ahead of three of each face").arg(ahead)
                        : QStringLiteral("%1 behind three of each face").arg(-ahead);
    const int won = totals::bonusFor(p.points);
    // The tiers run highest first: the next one up is the lowest not yet reached.
    const auto next = std::find_if(totals::bonusTiers.rbegin(), totals::bonusTiers.rend(),
                                   [&p](const totals::BonusTier& tier) { return p.points < tier.from; });
    if (won > 0)
        text += QStringLiteral("; bonus %1 won").arg(won);
    if (next == totals::bonusTiers.rend())
        return text + u'.';
    if (p.filled == int(card::upperRows.size()))
        return text + (won > 0 ? QStringLiteral(".") : QStringLiteral("; no bonus."));
    return text + QStringLiteral("; %1 more for a bonus of %2.").arg(next->from - p.points).arg(next->bonus);
}

ScoreSheet::WinChances ScoreSheet::winChances() const
{
    const optimal_policy::Table* table = table_.state() == ExpertTable::State::ready ? table_.table() : nullptr;
    if (!visible() || !table || !onSheet())
        return {};
    // A computer seat plays on by its own rules, a person's seat as the Expert.
    std::array<win_chance::Play, Module1::seats + 1> plays{};
    for (int seat = 1; seat <= Module1::seats; ++seat)
        plays[std::size_t(seat)] = game_.is_computer[seat] && !game_.is_expert[seat] ? win_chance::Play::classic
                                                                                   : win_chance::Play::expert;
    auto positions = game_positions::of(record_, plays);
    const std::size_t wanted = positions.size();
    chances_.follow(*table, std::move(positions));
    return {chances_.known(), wanted};
}
