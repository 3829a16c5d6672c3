#include "rules/card.h"
#include "windows/ary.h"

#include <QCoreApplication>
#include <QLocale>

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
        return QCoreApplication::translate("Standings", "No game in play.");
    QStringList totals;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        //: A player's name and total.
        totals << QCoreApplication::translate("Standings", "%1 %2")
                      .arg(state.player_names[seat], QLocale().toString(state.cards[seat][card::grandTotal].value));
    }
    const QString both = totals.join(QCoreApplication::translate("Standings", ", "));
    const int seat = card::leadingSeat(state.cards);
    const QString& leader = state.player_names[seat];
    if (state.phase == Module1::Phase::over) {
        //: %1: both players' names and totals; %2: who won, the sentence "A draw." or "Ann wins."
        return QCoreApplication::translate("Standings", "Game over. %1. %2")
            .arg(both, seat == 0 ? QCoreApplication::translate("Standings", "A draw.")
                                 : QCoreApplication::translate("Standings", "%1 wins.").arg(leader));
    }
    //: %1: the round in play, %2: the rounds a game has, %3: both players' names and totals, %4: who leads, the sentence "Level." or "Ann leads."
    return QCoreApplication::translate("Standings", "Round %1 of %2. %3. %4")
        .arg(QLocale().toString(round(state)), QLocale().toString(int(card::scoringRows.size())), both,
             seat == 0 ? QCoreApplication::translate("Standings", "Level.")
                       : QCoreApplication::translate("Standings", "%1 leads.").arg(leader));
}
