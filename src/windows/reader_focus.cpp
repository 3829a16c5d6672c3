#include "windows/ary.h"

int ary::focusedRow() const
{
    for (int r : card::scoringRows) {
        if (&t(r) == focused())
            return r;
    }
    return 0;
}
