#include "state/game_record.h"

void GameRecord::thrown(int seat, int throwNumber, const TurnRecord::Faces& faces, const TurnRecord::Dice& held)
{
    TurnRecord& turn = throwNumber == 1 ? turns.emplace_back() : open(seat);
    turn.seat = seat;
    turn.throws = throwNumber;
    (throwNumber == 1 ? turn.first : turn.second) = faces;
    if (throwNumber != 1)
        turn.held = held;
}

void GameRecord::committed(int seat, int row, const QString& value)
{
    TurnRecord& turn = open(seat);
    turn.row = row;
    turn.value = value;
}

// The seat's turn still in play; a commit with no throw before it (which the
// card never takes, only a direct press) opens a turn of its own.
TurnRecord& GameRecord::open(int seat)
{
    if (turns.empty() || turns.back().committed() || turns.back().seat != seat) {
        TurnRecord& turn = turns.emplace_back();
        turn.seat = seat;
    }
    return turns.back();
}
