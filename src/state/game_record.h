#pragma once

#include "state/module1.h"

#include <QString>

#include <array>
#include <vector>

// One turn as it was played. Dice are counted from 0 here (die n at n - 1),
// as the Expert's policy counts them.
struct TurnRecord {
    using Faces = std::array<int, Module1::dice>;
    using Dice = std::array<bool, Module1::dice>;

    int seat = 0;
    int throws = 0;  // landed so far, 0 to 2
    Faces first{};   // as the first throw landed
    Dice held{};     // at the second throw
    Faces second{};  // as the second throw left all five, held dice included
    int row = 0;     // the card row committed; 0 until the commit
    QString value;   // its text as the card shows it

    bool committed() const { return row != 0; }
};

// The game as played so far, turn by turn. It lives beside Module1 and only
// in memory: a view of the game kept from its events, never read back by
// the game's rules.
struct GameRecord {
    std::vector<TurnRecord> turns;

    // A throw landed: the first opens the seat's turn.
    void thrown(int seat, int throwNumber, const TurnRecord::Faces& faces, const TurnRecord::Dice& held);
    void committed(int seat, int row, const QString& value);

private:
    TurnRecord& open(int seat);
};
