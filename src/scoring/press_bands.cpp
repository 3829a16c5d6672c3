/*
 * Tests the bands in scoring order, so an edge two unlocked bands share goes to the earlier row.
 */
#include "scoring/press_bands.h"

#include "dice/evaluation.h"

namespace press_bands {

int rowAt(double p, const Bands& bands)
{
    for (int r : evaluation::scoringRows) {
        const Band& b = bands[r];
        if (b.top <= p && p <= b.top + b.height && !b.locked)
            return r;
    }
    return 0;
}

} // namespace press_bands
