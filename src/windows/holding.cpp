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
    Label& value = die(n);
    if (value.backColor() == colors::red)
        value.setBackColor(colors::white);
    else if (state.hold_enabled)
        value.setBackColor(colors::red);
}

void ary::hold_timer_Timer()
{
    const Color next = h1.backColor() == colors::red ? colors::darkGrey : colors::red;
    for (int n = 1; n <= Module1::dice; ++n)
        h(n).setBackColor(next);
}

void ary::Picture3_MouseDown(int, int, double X, double Y)
{
    const AnimatedPicture& first = die_move1;
    const bool inside = first.left() < X && X < first.left() + first.width() && first.top() < Y
                        && Y < first.top() + first.height();
    if (inside && first.onGotFocus)
        first.onGotFocus();
}
