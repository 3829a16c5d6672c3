#include "windows/ary.h"

// One pace is ticked at a time; the choice lasts until the program ends.
void ary::choosePace(Pace::Mode mode)
{
    pace.setMode(mode);
    describedPacex.setChecked(mode == Pace::Mode::described);
    quickPacex.setChecked(mode == Pace::Mode::quick);
    stepPacex.setChecked(mode == Pace::Mode::step);
}

void ary::soundx_Click()
{
    soundx.setChecked(!soundx.checked());
    mmc1.setMuted(!soundx.checked());
}
