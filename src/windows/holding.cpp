#include "media/media_names.h"
#include "windows/ary.h"

void ary::die_Click(int n)
{
    sound(media_names::clickSound);
    toggle_hold(n);
}

// A held die can always be released; a free die is held only while holding
// is open.
void ary::toggle_hold(int n)
{
    const bool before = state.held[n];
    if (before)
        state.held[n] = false;
    else if (state.hold_enabled)
        state.held[n] = true;
    if (state.held[n] == before)
        return;
    showDice();
    events.holdChanged(state, n);
}

void ary::hold_timer_Timer()
{
    lampLight_ = lampLight_ == Lamps::lit ? Lamps::dark : Lamps::lit;
    showLamps();
}

void ary::Picture3_MouseDown(int, int, double X, double Y)
{
    const AnimatedPicture& first = die_move1;
    const bool inside = first.left() < X && X < first.left() + first.width() && first.top() < Y
                        && Y < first.top() + first.height();
    if (inside && first.onGotFocus)
        first.onGotFocus();
}
