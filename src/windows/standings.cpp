#include "rules/card.h"
#include "windows/ary.h"

namespace {

// The round the seat at play is in, counted by its filled rows; a row just
// scored still belongs to the round it ends.
int round(const Module1& state)
{
    const int filled = card::filledScoringRows(state.card());
    const int round = filled + (state.phase == Module1::Phase::passingTurn ? 0 : 1);
    return std::min(round, int(card::scoringRows.size()));
}

} // namespace

void ary::standingsx_Click()
{
    announce(standings());
}

// "Round 4 of 13. Ann 68, Brom 55. Ann leads."; at the end, who won.
QString ary::standings() const
{
    if (state.phase == Module1::Phase::noGame || state.phase == Module1::Phase::setup)
        return QStringLiteral("No game in play.");
    QStringList totals;
    for (int seat = 1; seat <= Module1::seats; ++seat)
        totals << state.player_names[seat] + u' ' + QString::number(state.cards[seat][card::grandTotal].value);
    const int seat = card::leadingSeat(state.cards);
    const QString& leader = state.player_names[seat];
    if (state.phase == Module1::Phase::over) {
        return QStringLiteral("Game over. %1. %2").arg(totals.join(QStringLiteral(", ")),
                                                       seat == 0 ? QStringLiteral("A draw.") : leader + QStringLiteral(" wins."));
    }
    return QStringLiteral("Round %1 of %2. %3. %4")
        .arg(round(state))
        .arg(card::scoringRows.size())
        .arg(totals.join(QStringLiteral(", ")), seat == 0 ? QStringLiteral("Level.") : leader + QStringLiteral(" leads."));
}
