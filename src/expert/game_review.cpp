/*
 * Replays a recorded game turn by turn and prices its throws, holds and row choices in expected
 * final points. reckon keeps a running state for each seat, has the weigh functions read it as it
 * stood when the turn began, and only then commits the turn's row to it. Within a turn the hold
 * and the row are weighed before the throws, because the throws reuse the values those decisions
 * left in the turn.
 */
#include "expert/game_review.h"

#include "rules/card.h"

#include <algorithm>

namespace game_review {

namespace {

struct SeatAtPlay {
    optimal_policy::SeatState state;
    int round = 0;

    // The upper subtotal grows uncapped here; it is capped only where the table is looked up.
    void commit(int row, int value)
    {
        state.filled |= optimal_policy::rowBit(row);
        state.points += value;
        state.upper += card::isUpper(row) ? value : 0;
    }
};

void weighHold(const optimal_policy::Table& table, const SeatAtPlay& seat, Turn& turn)
{
    const TurnRecord& t = turn.played;
    std::array<bool, Module1::dice + 1> held{};
    // The record counts dice from 0 and the policy from 1, hence the shift here and back again
    // below.
    for (int n = 1; n <= Module1::dice; ++n)
        held[n] = t.held[n - 1];
    const auto w = optimal_policy::weighHold(table, seat.state, handOf(t.first), held);
    turn.holdKnown = true;
    for (int n = 1; n <= Module1::dice; ++n)
        turn.bestHeld[n - 1] = w.best.keep[n];
    turn.hold = {w.best.expected, w.made};
}

void weighRow(const optimal_policy::Table& table, const SeatAtPlay& seat, Turn& turn)
{
    const TurnRecord& t = turn.played;
    const auto w = optimal_policy::weighRow(table, seat.state, handOf(t.second), t.row);
    turn.rowKnown = true;
    turn.bestRow = w.best.row;
    turn.row = {w.best.expected, w.made};
}

// The throws as the Expert weighs them: the first from the turn's start to the
// best hold, the second from the hold made to the best row.
void weighThrows(const optimal_policy::Table& table, const SeatAtPlay& seat, Turn& turn)
{
    const TurnRecord& t = turn.played;
    const optimal_policy::SeatState& s = seat.state;
    using optimal_policy::bestHold, optimal_policy::bestRow;
    if (t.throws >= 1) {
        // Points already scored plus those still to come: with 100 scored and 120 expected, a best
        // hold worth 226 makes this throw's luck 226 - 220 = 6.
        const double start = s.points + table.at(s.filled, std::min(s.upper, optimal_policy::upperCap));
        const double best = turn.holdKnown ? turn.hold.best : bestHold(table, s, handOf(t.first)).expected;
        turn.thrown[0] = {start, best};
    }
    if (t.throws == Module1::throws) {
        const double best = turn.rowKnown ? turn.row.best : bestRow(table, s, handOf(t.second)).expected;
        // Starting from the hold made, not the best one, keeps a poor hold out of the luck. This
        // needs weighHold to have filled turn.hold first.
        turn.thrown[1] = {turn.hold.made, best};
    }
}

} // namespace

optimal_policy::Hand handOf(const TurnRecord::Faces& faces)
{
    optimal_policy::Hand hand{};
    for (int n = 1; n <= Module1::dice; ++n)
        hand[n] = short(faces[n - 1]);
    return hand;
}

Review reckon(const optimal_policy::Table& table, const GameRecord& record)
{
    Review review;
    std::array<SeatAtPlay, Module1::seats + 1> seats;
    for (int s = 1; s <= Module1::seats; ++s) {
        review[s].start = optimal_policy::expectedTotal(table);
        review[s].path.push_back(review[s].start);
    }
    for (const TurnRecord& played : record.turns) {
        SeatAtPlay& seat = seats[played.seat];
        Seat& out = review[played.seat];
        Turn& turn = out.turns.emplace_back();
        turn.round = ++seat.round;
        turn.played = played;
        if (played.throws == Module1::throws) {
            weighHold(table, seat, turn);
            out.lostByHolds += turn.hold.lost();
            out.path.push_back(turn.hold.made);
        }
        if (played.committed() && played.throws == Module1::throws) {
            weighRow(table, seat, turn);
            out.lostByRows += turn.row.lost();
            out.path.push_back(turn.row.made);
        }
        weighThrows(table, seat, turn);
        for (int n = 0; n < played.throws; ++n)
            out.luck += turn.thrown[n].luck();
        // Must come after the weighing: the row has to be still open in the state when its choice
        // is priced.
        if (played.committed())
            seat.commit(played.row, card::cellValue(played.value));
    }
    return review;
}

} // namespace game_review
