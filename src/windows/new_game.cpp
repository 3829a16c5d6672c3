#include "expert/expert_table.h"
#include "media/media_names.h"
#include "windows/ary.h"
#include "windows/score_sheet.h"

#include <QCoreApplication>

void ary::newgamex_Click()
{
    if (state.game_running
        && !platform.dialogs.askYesNo(
            QCoreApplication::translate("NewGame", "New Game"),
            QCoreApplication::translate("NewGame", "You are currently playing a game, are you sure you wish to start a new one?")))
        return;
    hideRowFrame();
    // THROW DICE left live by an abandoned turn would throw, by Space, behind
    // the panel with no game running.
    roller.setEnabled(false);
    start_flash.setEnabled(false);
    throwLit_ = false;
    showThrowButton();
    state.game_running = false;
    state.phase = Module1::Phase::setup;
    gameSeen_ = true;
    showCard();
    // A card left live by an abandoned turn would take a press in the next game.
    Image1.setEnabled(false);
    state.bonus_announced[1] = false;
    state.bonus_announced[2] = false;
    for (Timer* timer : {&comp_choose, &comp_push, &go_next, &hold_timer, &p_anim_off})
        timer->setEnabled(false);
    p_anim_off.setInterval(turn_timing::announcementMs);
    closeAnnouncement();
    Picture2.setVisible(true);
    Timer1.setEnabled(false);
    state.roll_ticks = 0;
    throw_.setCaption(QStringLiteral("1"));
    state.throw_count = 0;
    state.hold_enabled = false;
    leader.setCaption(QStringLiteral("-"));
    player_det.setCaption(QString());
    //: The status line, about 135 pixels wide: the two seats' kinds.
    player_stp.setCaption(QCoreApplication::translate("MainWindow", "Game Setup"));
    lampLight_ = Lamps::dark;
    showLamps();
    state.held = {};
    for (int n = 1; n <= Module1::dice; ++n) {
        die(n).setEnabled(false);
        state.dice_values[n] = short(n);
        die_move(n).setPictureFile(media_names::facePictures[1]);
    }
    showDice();
    dice_home();
    events.gameCleared(state);
    setEnabled(false);
    setup.show();
}

void ary::startGame(bool firstComputer, const QString& firstName, bool secondComputer, const QString& secondName)
{
    state.is_computer[1] = firstComputer;
    state.is_computer[2] = secondComputer;
    // A table still being read counts: its seats play by the Classic rules until it is ready.
    const bool expertPlays = expertTable.state() != ExpertTable::State::unavailable;
    for (int seat = 1; seat <= Module1::seats; ++seat)
        state.is_expert[seat] = state.is_computer[seat] && expertSeats[seat] && expertPlays;
    if (state.is_expert[1] || state.is_expert[2])
        expertTable.need();
    // The status line names an Expert seat where it says "Comp" for the usual computer.
    auto seatName = [this](int seat) {
        if (!state.is_computer[seat])
            return QCoreApplication::translate("MainWindow", "Player");
        return state.is_expert[seat] ? QCoreApplication::translate("MainWindow", "Expert") : QCoreApplication::translate("MainWindow", "Comp");
    };
    player_stp.setCaption(QCoreApplication::translate("MainWindow", "%1 vs. %2").arg(seatName(1), seatName(2)));
    state.cards = {};
    state.game_running = true;
    state.game_over = false;
    state.player_names[1] = firstName;
    state.player_names[2] = secondName;
    state.current_player = 1;
    state.phase = Module1::Phase::awaitingFirstThrow;
    sheet.setCoached(coachOn_);
    events.gameBegins(state);
    player_name.setCaption(firstName);
    player_nameA.setCaption(firstName);
    // New Game left THROW DICE disabled and still, as a computer's turn needs it.
    if (firstComputer) {
        comp_push.setEnabled(true);
    } else {
        roller.setEnabled(true);
        start_flash.setEnabled(true);
        for (int n = 1; n <= Module1::dice; ++n)
            die(n).setEnabled(true);
    }
    Picture2.setVisible(false);
    events.turnBegins(state);
    events.throwAwaited(state);
}
