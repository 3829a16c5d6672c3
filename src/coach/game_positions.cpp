/*
 * Replays a recorded game into the positions its chances are reckoned from, and reads a single
 * position off a live game. Both of and moves go through walk; only moves gives it a table, which
 * adds the Expert's alternatives straight after the played step they are compared with. One
 * running position is carried from turn to turn, so each turn starts from the cards the last one
 * left.
 */
#include "coach/game_positions.h"

#include "expert/choice_ranking.h"
#include "expert/game_review.h"
#include "expert/seat_state.h"
#include "rules/card.h"

namespace game_positions {

namespace {

using win_chance::Position;
using win_chance::Stage;

// Changes its own copy, so the walk's running position keeps its stage.
Position at(Position p, Stage stage)
{
    p.stage = stage;
    return p;
}

std::array<bool, Module1::dice + 1> heldOf(const TurnRecord& t)
{
    // The record counts dice from 0 and the rules from 1; entry 0 stays false.
    std::array<bool, Module1::dice + 1> held{};
    for (int n = 1; n <= Module1::dice; ++n)
        held[n] = t.held[n - 1];
    return held;
}

// The game's positions in order, each with the Expert's alternatives where
// `table` is given.
std::vector<Move> walk(const optimal_policy::Table* table, const GameRecord& record, const Plays& plays)
{
    Position p;
    p.plays = plays;
    // The fresh cards go in before any turn, so even an empty record gives one position.
    std::vector<Move> moves{{p}};
    for (std::size_t i = 0; i < record.turns.size(); ++i) {
        const TurnRecord& t = record.turns[i];
        auto add = [&moves, i](const Position& position, Step step) { moves.push_back({position, step, i}); };
        p.atPlay = t.seat;
        // A copy of the card before this turn scores: the row is weighed after p has moved on, and
        // must be judged on the old card.
        const optimal_policy::SeatState seat = p.cards[std::size_t(t.seat)];
        if (t.throws >= 1) {
            p.dice = game_review::handOf(t.first);
            add(at(p, Stage::afterFirst), Step::firstThrow);
        }
        if (t.throws == Module1::throws) {
            // Kept because p is overwritten next: the hold made and the Expert's hold both branch
            // from this same hand.
            const Position first = p;
            p = win_chance::afterHold(first, choice_ranking::keptOf(first.dice, heldOf(t)));
            add(p, Step::hold);
            if (table) {
                const auto hold = optimal_policy::weighHold(*table, seat, first.dice, heldOf(t));
                if (hold.made < hold.best.expected)
                    add(win_chance::afterHold(first, choice_ranking::keptOf(first.dice, hold.best.keep)),
                        Step::bestHold);
            }
            p.dice = game_review::handOf(t.second);
            add(at(p, Stage::afterSecond), Step::secondThrow);
        }
        if (t.committed()) {
            const Position second = p;
            // The row played takes its score from the record, while the Expert's row below has its
            // score worked out from the dice.
            p = win_chance::afterRow(second, t.row, card::cellValue(t.value));
            add(p, Step::row);
            // A row taken before the last throw is not weighed, and one that equals the best adds
            // no alternative.
            if (table && t.throws == Module1::throws) {
                const auto row = optimal_policy::weighRow(*table, seat, second.dice, t.row);
                const int score = optimal_policy::rowScore(row.best.row, evaluation::count(second.dice));
                if (row.made < row.best.expected)
                    add(win_chance::afterRow(second, row.best.row, score), Step::bestRow);
            }
        }
    }
    return moves;
}

} // namespace

std::vector<Position> of(const GameRecord& record, const Plays& plays)
{
    std::vector<Position> positions;
    // Without a table, walk adds only played steps, so none has to be filtered out here.
    for (const Move& m : walk(nullptr, record, plays))
        positions.push_back(m.position);
    return positions;
}

std::vector<Move> moves(const optimal_policy::Table& table, const GameRecord& record, const Plays& plays)
{
    return walk(&table, record, plays);
}

Plays playsOf(const Module1& game)
{
    Plays plays{};
    // Seats count from 1; entry 0 only fills the array.
    for (int seat = 1; seat <= Module1::seats; ++seat)
        plays[std::size_t(seat)] = game.is_computer[std::size_t(seat)] && !game.is_expert[std::size_t(seat)]
                                       ? win_chance::Play::classic
                                       : win_chance::Play::expert;
    return plays;
}

Position now(const Module1& game)
{
    Position p;
    p.plays = playsOf(game);
    for (int seat = 1; seat <= Module1::seats; ++seat)
        p.cards[std::size_t(seat)] = seat_state::of(game.cards[std::size_t(seat)]);
    p.atPlay = game.current_player;
    // Any phase but holding is read as the choice of a row, so this must be called at a decision.
    p.stage = game.phase == Module1::Phase::holding ? Stage::afterFirst : Stage::afterSecond;
    p.dice = game.dice_values;
    return p;
}

} // namespace game_positions
