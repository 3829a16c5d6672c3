/*
 * Carries one throw from the press to the landing. roller_Click counts the throw, sets the phase
 * to rolling and starts Timer1, whose ticks slide the dice not held until the last one draws their
 * faces. throw_count then decides what follows: holding after the first throw, choosing a row
 * after the second.
 */
#include "media/media_names.h"
#include "rules/offers.h"
#include "windows/ary.h"

namespace {

// How far a free die slides at each tick of a roll, die 1 to die 5.
constexpr std::array<ary::Point, 6> slide{{{0, 0}, {-50, -50}, {50, -50}, {-60, 40}, {30, 60}, {70, 30}}};

} // namespace

void ary::dice_home()
{
    for (int n = 1; n <= Module1::dice; ++n)
        die_move(n).move(home[n].left, home[n].top);
}

void ary::roller_Click()
{
    // A count of 1 means this press asks for the second throw. The coach can refuse it here,
    // before anything has changed.
    if (state.throw_count == 1 && !coachLetsThrow())
        return;
    // The throw takes THROW DICE and the dice out of use while it rolls; the
    // focus on them waits in the play area, or it would pass on to the next
    // Tab stop, a row the roll greys, and a reader would read that out.
    bool focusOnThrow = roller.hasFocus();
    for (int n = 1; n <= Module1::dice; ++n)
        focusOnThrow = focusOnThrow || die(n).hasFocus();
    if (focusOnThrow)
        setFocus();
    start_flash.setEnabled(false);
    throwLit_ = false;
    showThrowButton();
    if (state.throw_count == 1) {
        for (int n = 1; n <= Module1::dice; ++n)
            die(n).setEnabled(false);
    }
    // A press can cut the announcement short. Since the phase then becomes rolling, p_anim_off's
    // next tick takes its hand-over branch, now after handOverMs.
    if (state.phase == Module1::Phase::announcement) {
        closeAnnouncement();
        Picture2.setVisible(false);
        p_anim_off.setInterval(turn_timing::handOverMs);
    }
    ++state.throw_count;
    state.phase = Module1::Phase::rolling;
    roller.setEnabled(false);
    hold_timer.setEnabled(false);
    throw_.setCaption(QString::number(state.throw_count));
    dice_home();
    lampLight_ = Lamps::idle;
    showLamps();
    platform.doEvents();
    win_reset();
    int free = 0;
    for (int n = 1; n <= Module1::dice; ++n) {
        if (!state.held[n]) {
            die_move(n).setPictureFile(media_names::spinnerPicture);
            ++free;
        }
    }
    if (free > 0)
        playOnDevice(media_names::rollSound);
    Timer1.setEnabled(true);
}

void ary::Timer1_Timer()
{
    ++state.roll_ticks;
    for (int n = 1; n <= Module1::dice; ++n) {
        if (!state.held[n]) {
            AnimatedPicture& picture = die_move(n);
            // Steps add up: die 1 moves by -50 each way per tick, so it ends 250 from home after
            // five. dice_home undoes this at the next throw.
            picture.move(picture.left() + slide[n].left, picture.top() + slide[n].top);
        }
    }
    if (state.roll_ticks != turn_timing::rollTicks)
        return;
    Timer1.setEnabled(false);
    state.roll_ticks = 0;
    platform.random.reseed();
    for (int n = 1; n <= Module1::dice; ++n) {
        // The cast drops the fraction, so 0.5 from next() gives 4.
        if (!state.held[n])
            state.dice_values[n] = short(platform.random.next() * 6 + 1);
    }
    die_check();
    showDice();
    events.thrown(state);
    for (int n = 1; n <= Module1::dice; ++n) {
        die_move(n).setPictureFile(media_names::facePictures[state.dice_values[n]]);
        platform.doEvents();
    }
    // Holds are cleared only now, because the slide and the draw above both skip held dice; the
    // second showDice turns them white.
    state.held = {};
    showDice();
    if (!isComputerTurn())
        roller.setEnabled(true);
    if (state.throw_count == 1) {
        hold_timer.setEnabled(true);
        if (isComputerTurn())
            comp_push.setEnabled(true);
        else
            start_flash.setEnabled(true);
    }
    if (state.throw_count == 2) {
        // Back to 0, so that the next turn's first press counts as throw 1.
        state.hold_enabled = false;
        state.throw_count = 0;
        state.phase = Module1::Phase::awaitingRow;
        win_check();
        roller.setEnabled(false);
        if (isComputerTurn()) {
            comp_choose.setInterval(pacing.ms(ComputerWait::choosing));
            comp_choose.setEnabled(true);
        }
        else
            frameBestOffer();
    } else {
        state.hold_enabled = true;
        state.phase = Module1::Phase::holding;
    }
}

void ary::start_flash_Timer()
{
    throwLit_ = !throwLit_;
    showThrowButton();
}
