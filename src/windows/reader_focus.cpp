#include "windows/ary.h"

int ary::ReaderScreen::focusedRow() const
{
    for (int r : card::scoringRows) {
        if (&w.t(r) == w.focused())
            return r;
    }
    return 0;
}
