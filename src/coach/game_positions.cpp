#include "coach/game_positions.h"

#include "expert/choice_ranking.h"
#include "expert/game_review.h"
#include "rules/card.h"

namespace game_positions {

namespace {

using win_chance::Position;
using win_chance::Stage;

Position at(Position p, Stage stage)
{
    p.stage = stage;
    return p;
}

} // namespace

std::vector<Position> of(const GameRecord& record, const std::array<win_chance::Play, Module1::seats + 1>& plays)
{
    Position p;
    p.plays = plays;
    std::vector<Position> positions{p};
    for (const TurnRecord& t : record.turns) {
        p.atPlay = t.seat;
        if (t.throws >= 1) {
            p.dice = game_review::handOf(t.first);
            positions.push_back(at(p, Stage::afterFirst));
        }
        if (t.throws == Module1::throws) {
            std::array<bool, Module1::dice + 1> held{};
            for (int n = 1; n <= Module1::dice; ++n)
                held[n] = t.held[n - 1];
            p = win_chance::afterHold(p, choice_ranking::keptOf(p.dice, held));
            positions.push_back(p);
            p.dice = game_review::handOf(t.second);
            positions.push_back(at(p, Stage::afterSecond));
        }
        if (t.committed()) {
            p = win_chance::afterRow(p, t.row, card::cellValue(t.value));
            positions.push_back(p);
        }
    }
    return positions;
}

} // namespace game_positions
