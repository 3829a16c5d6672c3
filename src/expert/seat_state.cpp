/*
 * Rebuilds the policy's seat state from a card's filled scoring rows alone, leaving the upper
 * subtotal uncapped for the policy to cap.
 */
#include "expert/seat_state.h"

namespace seat_state {

optimal_policy::SeatState of(const card::Card& card)
{
    optimal_policy::SeatState seat;
    for (int r : card::scoringRows) {
        if (!card[r].filled())
            continue;
        const int value = card[r].value;
        seat.filled |= optimal_policy::rowBit(r);
        seat.points += value;
        seat.upper += card::isUpper(r) ? value : 0;
    }
    return seat;
}

} // namespace seat_state
