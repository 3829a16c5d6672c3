#include "media/media_names.h"
#include "rules/card.h"
#include "windows/ary.h"

void ary::end_game()
{
    if (card::filledScoringRows(state.score_sheet[2]) != int(card::scoringRows.size())) {
        state.game_over = false;
        return;
    }
    roller.setEnabled(false);
    const QString& first = state.score_sheet[1][card::grandTotal];
    const QString& second = state.score_sheet[2][card::grandTotal];
    const int winner = card::leadingSeat(state.score_sheet);
    const QString result = winner == 0 ? QStringLiteral("Draw!") : state.player_names[winner];
    mmc1.setCommand(QStringLiteral("stop"));
    mmc1.setCommand(QStringLiteral("close"));
    mmc1.setFileName(media_names::endSound);
    mmc1.setCommand(QStringLiteral("open"));
    mmc1.setCommand(QStringLiteral("play"));
    // The box runs a nested event loop: the tick that got here must not come
    // again while it is open.
    go_next.setEnabled(false);
    const QString rule = QStringLiteral("-----------------");
    const QString message = QStringList{QStringLiteral("End scores :"), rule,
                                        state.player_names[1] + QStringLiteral(" - ") + first,
                                        state.player_names[2] + QStringLiteral(" - ") + second, rule,
                                        QStringLiteral("Winner -> ") + result}
                                .join(u'\r');
    platform.dialogs.inform(QStringLiteral("End of Game!"), message,
                            QStringLiteral("End scores: %1 %2, %3 %4. %5")
                                .arg(state.player_names[1], first.trimmed(), state.player_names[2], second.trimmed(),
                                     winner == 0 ? result : QStringLiteral("Winner: %1.").arg(result)));
    state.game_over = true;
    state.game_running = false;
    Picture2.setVisible(true);
    player_det.setCaption(QStringLiteral("Congratulations ") + result + u'!');
    turn_off();
}
