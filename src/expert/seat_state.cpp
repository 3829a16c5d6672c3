#include "expert/seat_state.h"

namespace seat_state {

optimal_policy::SeatState of(const card::Column& column)
{
    optimal_policy::SeatState seat;
    for (int r : card::scoringRows) {
        if (column[r].isEmpty())
            continue;
        const int value = card::cellValue(column[r]);
        seat.filled |= optimal_policy::rowBit(r);
        seat.points += value;
        seat.upper += card::isUpper(r) ? value : 0;
    }
    return seat;
}

} // namespace seat_state
