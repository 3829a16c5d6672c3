#include "windows/game_keeping.h"

#include "rules/card.h"

// At the landing, before the held dice are let go for the next throw.
void RecordKeeping::thrown(const Module1& game)
{
    TurnRecord::Faces faces{};
    TurnRecord::Dice held{};
    for (int n = 1; n <= Module1::dice; ++n) {
        faces[n - 1] = game.dice_values[n];
        held[n - 1] = game.held[n];
    }
    record_.thrown(game.current_player, game.throw_count, faces, held);
}

void RecordKeeping::committed(const Module1& game, int row)
{
    record_.committed(game.current_player, row, card::cellText(row, game.card()[row]));
}

void RecordKeeping::gameCleared(const Module1&)
{
    record_ = {};
}

void RecordKeeping::gameBegins(const Module1&)
{
    record_ = {};
}
