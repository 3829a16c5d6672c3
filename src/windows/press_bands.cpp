#include "windows/press_bands.h"

#include "rules/card.h"

namespace press_bands {

int rowAt(double p, const Bands& bands)
{
    for (int r : card::scoringRows) {
        const Band& b = bands[r];
        if (b.top <= p && p <= b.top + b.height && !b.locked)
            return r;
    }
    return 0;
}

} // namespace press_bands
