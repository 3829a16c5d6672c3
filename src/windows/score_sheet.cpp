#include "windows/score_sheet.h"

#include "rules/recorded_card.h"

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
