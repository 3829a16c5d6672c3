#include "media/media_names.h"
#include "rules/card.h"
#include "windows/ary.h"

#include <QCoreApplication>

void ary::go_next_Timer()
{
    setThrowWait(ComputerWait::openingThrow);
    win_reset();
    next_player();
    go_next.setEnabled(false);
    if (!state.game_over)
        state.phase = Module1::Phase::announcement;
    events.turnPassed(state);
    if (state.game_over)
        return;
    if (const int seat = card::leadingSeat(state.cards))
        leader.setCaption(card::leaderText(state.player_names[seat], state.cards[seat]));
    else
        leader.setCaption(QCoreApplication::translate("MainWindow", "Draw"));
    for (int n = 1; n <= Module1::dice; ++n)
        die_move(n).setVisible(false);
    state.dice_values = {};
    showDice();
    const bool first_seat = state.current_player == 1;
    player_anim.setPictureFile(first_seat ? media_names::firstSeatPicture : media_names::secondSeatPicture);
    playOnDevice(first_seat ? media_names::firstSeatSound : media_names::secondSeatSound);
    Picture2.setVisible(true);
    player_det.setCaption(QStringLiteral("( ") + state.player_names[state.current_player] + QStringLiteral(" )"));
    p_anim_off.setEnabled(true);
    player_anim.setVisible(true);
    events.turnBegins(state);
}

// The row committed this turn is locked into the seat's card.
void ary::next_player()
{
    for (Module1::Cell& cell : state.card()) {
        if (cell.status == Module1::CellStatus::committed)
            cell.status = Module1::CellStatus::locked;
    }
    end_game();
    if (state.game_over)
        return;
    state.current_player = state.current_player == 1 ? 2 : 1;
    player_name.setCaption(state.player_names[state.current_player]);
    player_nameA.setCaption(state.player_names[state.current_player]);
    showCard();
    if (!isComputerTurn())
        roller.setEnabled(true);
}

void ary::p_anim_off_Timer()
{
    if (state.phase != Module1::Phase::announcement) {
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
    state.phase = Module1::Phase::awaitingFirstThrow;
    platform.doEvents();
    for (int n = 1; n <= Module1::dice; ++n)
        die_move(n).setPictureFile(media_names::facePictures[n]);
    throw_.setCaption(QString::number(state.throw_count));
    dice_home();
    lampLight_ = Lamps::idle;
    showLamps();
    if (isComputerTurn()) {
        setThrowWait(ComputerWait::throwAfterAnnouncement);
        comp_push.setEnabled(true);
    }
    p_anim_off.setInterval(turn_timing::handOverMs);
    events.throwAwaited(state);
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
