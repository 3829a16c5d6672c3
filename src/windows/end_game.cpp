/*
 * Ends the game once seat 2's card is full, and otherwise just clears game_over and returns. The
 * scores and the winner are read first, then the end sound starts and a message box shows the
 * result. After the box closes the game is marked as over, the caption and the card are redrawn,
 * and the listeners are told.
 */
#include "media/media_names.h"
#include "rules/card.h"
#include "windows/ary.h"

#include <QCoreApplication>

void ary::end_game()
{
    // Seat 2's card alone is counted: one scoring row still unfilled there keeps the game going.
    if (card::filledScoringRows(state.cards[2]) != int(card::scoringRows.size())) {
        state.game_over = false;
        return;
    }
    roller.setEnabled(false);
    const QString first = card::cellText(card::grandTotal, state.cards[1][card::grandTotal]);
    const QString second = card::cellText(card::grandTotal, state.cards[2][card::grandTotal]);
    // 0 stands for a draw, so player_names is indexed only with a winning seat.
    const int winner = card::leadingSeat(state.cards);
    const QString result = winner == 0 ? QCoreApplication::translate("EndOfGame", "Draw!") : state.player_names[winner];
    mmc1.setCommand(MediaPlayer::Command::stop);
    mmc1.setCommand(MediaPlayer::Command::close);
    mmc1.setFileName(media_names::endSound);
    mmc1.setCommand(MediaPlayer::Command::open);
    mmc1.setCommand(MediaPlayer::Command::play);
    // The box runs a nested event loop: the tick that got here must not come
    // again while it is open.
    go_next.setEnabled(false);
    state.phase = Module1::Phase::over;
    const QString rule = QStringLiteral("-----------------");
    const QStringList message{QCoreApplication::translate("EndOfGame", "End scores :"), rule,
                              QCoreApplication::translate("EndOfGame", "%1 - %2").arg(state.player_names[1], first),
                              QCoreApplication::translate("EndOfGame", "%1 - %2").arg(state.player_names[2], second), rule,
                              QCoreApplication::translate("EndOfGame", "Winner -> %1").arg(result)};
    platform.dialogs.informLines(QCoreApplication::translate("EndOfGame", "End of Game!"), message,
                                 QCoreApplication::translate("EndOfGame", "End scores: %1 %2, %3 %4. %5")
                                     .arg(state.player_names[1], first.trimmed(), state.player_names[2],
                                          second.trimmed(),
                                          winner == 0 ? result : QCoreApplication::translate("EndOfGame", "Winner: %1.").arg(result)));
    // Reached only after the box is dismissed: while it is open, phase already says over but
    // game_running is not yet cleared here.
    state.game_over = true;
    state.game_running = false;
    Picture2.setVisible(true);
    const QString congratulations = QCoreApplication::translate("EndOfGame", "Congratulations %1!").arg(result);
    player_det.setCaption(congratulations);
    showCard();
    focusNextAction();
    events.gameEnded(state, congratulations);
}
