#include "media/media_names.h"
#include "windows/ary.h"

void ary::go_next_Timer()
{
    comp_push.setInterval(pacing::openingThrowMs);
    win_reset();
    next_player();
    go_next.setEnabled(false);
    sheet.follow();
    if (state.game_over)
        return;
    if (const int seat = card::leadingSeat(state.score_sheet))
        leader.setCaption(card::leaderText(state.player_names[seat], state.score_sheet[seat]));
    else
        leader.setCaption(QStringLiteral("Draw"));
    for (int n = 1; n <= Module1::dice; ++n) {
        die_move(n).setVisible(false);
        die(n).setCaption(QStringLiteral("-"));
    }
    const bool first_seat = state.current_player == 1;
    player_anim.setPictureFile(first_seat ? media_names::firstSeatPicture : media_names::secondSeatPicture);
    playOnDevice(first_seat ? media_names::firstSeatSound : media_names::secondSeatSound);
    Picture2.setVisible(true);
    player_det.setCaption(QStringLiteral("( ") + state.player_names[state.current_player] + QStringLiteral(" )"));
    p_anim_off.setEnabled(true);
    player_anim.setVisible(true);
}

void ary::next_player()
{
    for (int r = 1; r <= Module1::rows; ++r)
        state.score_sheet[state.current_player][r] = t(r).caption();
    end_game();
    if (state.game_over)
        return;
    state.current_player = state.current_player == 1 ? 2 : 1;
    player_name.setCaption(state.player_names[state.current_player]);
    player_nameA.setCaption(state.player_names[state.current_player]);
    turn_off();
    for (int r = 1; r <= Module1::rows; ++r)
        t(r).setCaption(state.score_sheet[state.current_player][r]);
    turn_on();
    if (!isComputerTurn())
        roller.setEnabled(true);
}

void ary::turn_off()
{
    for (int r = 1; r <= Module1::rows; ++r)
        t(r).setBackColor(colors::white);
    for (int r = 1; r <= Module1::rows; ++r)
        t(r).setCaption(QString());
}

void ary::turn_on()
{
    for (int r : card::scoringRows) {
        if (!t(r).caption().isEmpty())
            t(r).setBackColor(colors::gold);
    }
}

void ary::p_anim_off_Timer()
{
    if (!player_anim.visible()) {
        p_anim_off.setEnabled(false);
        p_anim_off.setInterval(turn_timing::announcementMs);
        const bool person = !isComputerTurn();
        // A throw made during the announcement is already rolling; THROW
        // DICE must wait for it to land.
        if (person && state.throw_count == 0) {
            roller.setEnabled(true);
            start_flash.setEnabled(true);
        }
        for (int n = 1; n <= Module1::dice; ++n)
            die(n).setEnabled(person);
        throw_.setCaption(QStringLiteral("1"));
        return;
    }
    // The dice are drawn under the panel before the panel goes.
    closeAnnouncement();
    platform.doEvents();
    Picture2.setVisible(false);
    platform.doEvents();
    for (int n = 1; n <= Module1::dice; ++n)
        die_move(n).setPictureFile(media_names::facePictures[n]);
    throw_.setCaption(QString::number(state.throw_count));
    dice_home();
    for (int n = 1; n <= Module1::dice; ++n)
        h(n).setBackColor(colors::grey);
    if (isComputerTurn()) {
        comp_push.setInterval(pacing::throwAfterAnnouncementMs);
        comp_push.setEnabled(true);
    }
    p_anim_off.setInterval(turn_timing::handOverMs);
}

// The announcement's animation stops and the dice pictures are back, under
// its panel until the caller takes that down or keeps it up.
void ary::closeAnnouncement()
{
    player_anim.setPictureFile(QString());
    player_anim.setVisible(false);
    for (int n = 1; n <= Module1::dice; ++n)
        die_move(n).setVisible(true);
}
