#include "dice/evaluation.h"
#include "media/media_names.h"
#include "windows/ary.h"

void ary::newgamex_Click()
{
    if (state.game_running
        && !platform.dialogs.askYesNo(
            QStringLiteral("New Game"),
            QStringLiteral("You are currently playing a game, are you sure you wish to start a new one?")))
        return;
    turn_off();
    // A card left live by an abandoned turn would take a press in the next game.
    Image1.setEnabled(false);
    state.game_running = false;
    state.bonus_announced[1] = false;
    state.bonus_announced[2] = false;
    for (Timer* timer : {&comp_choose, &comp_push, &go_next, &hold_timer, &p_anim_off})
        timer->setEnabled(false);
    p_anim_off.setInterval(turn_timing::announcementMs);
    player_anim.setPictureFile(QString());
    player_anim.setVisible(false);
    Picture2.setVisible(true);
    Timer1.setEnabled(false);
    state.roll_ticks = 0;
    throw_.setCaption(QStringLiteral("1"));
    state.throw_count = 0;
    state.hold_enabled = false;
    leader.setCaption(QStringLiteral("-"));
    player_det.setCaption(QString());
    player_stp.setCaption(QStringLiteral("Game Setup"));
    for (int n = 1; n <= Module1::dice; ++n) {
        h(n).setBackColor(colors::darkGrey);
        die(n).setEnabled(false);
        die_move(n).setVisible(true);
        die(n).setBackColor(colors::white);
        die(n).setCaption(evaluation::faceText(n));
        die_move(n).setPictureFile(media_names::facePictures[1]);
    }
    dice_home();
    setEnabled(false);
    setup.show();
}
