/*
 * Ends the game once seat 2's column is full: it stops the roller, compares the grand totals,
 * plays a sound and shows the result. The state is marked over only after the message box closes,
 * and the turn is then switched off.
 */
#include "dice/evaluation.h"
#include "windows/ary.h"

void ary::end_game()
{
    int filled = 0;
    for (int r = 1; r <= Module1::rows; ++r)
        filled += state.score_sheet[2][r].isEmpty() ? 0 : 1;
    // All 19 rows must hold text: the 6 computed ones come off, leaving 13 scoring rows. With 18
    // filled the difference is 12 and play goes on.
    if (filled - 6 != 13) {
        state.game_over = false;
        return;
    }
    roller.setEnabled(false);
    const QString& first = state.score_sheet[1][Module1::rows];
    const QString& second = state.score_sheet[2][Module1::rows];
    // Compared as numbers, since as text "98" would rank above "245".
    const int a = evaluation::cellValue(first);
    const int b = evaluation::cellValue(second);
    const QString result = a == b ? QStringLiteral("Draw!") : state.player_names[a > b ? 1 : 2];
    mmc1.setCommand(QStringLiteral("stop"));
    mmc1.setCommand(QStringLiteral("close"));
    mmc1.setFileName(QStringLiteral("sfx\\QREG1.wav"));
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
    platform.dialogs.inform(QStringLiteral("End of Game!"), message);
    state.game_over = true;
    state.game_running = false;
    Picture2.setVisible(true);
    player_det.setCaption(QStringLiteral("Congratulations ") + result + u'!');
    turn_off();
}
