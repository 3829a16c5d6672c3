#pragma once

#include "expert/dice_keeps.h"
#include "expert/optimal_policy.h"

#include <array>
#include <vector>

// One turn of the Expert's play from the table: what every keep is worth and
// which open row each final hand takes. The policy's decisions, the ranking of
// choices and the rollouts all read them from here.
namespace turn_values {

using Values = std::array<double, dice_keeps::count>;

// The open rows and what is still to come once each is committed, looked up
// once a turn rather than once a hand: a lower row leaves the upper subtotal
// as it is, an upper row moves it by the score it takes.
struct Successors {
    static constexpr int mostUpperScore = optimal_policy::dice * optimal_policy::faces;
    struct Lower {
        int row; // bit of the filled set
        double after;
    };
    struct Upper {
        int row; // bit of the filled set
        std::array<double, mostUpperScore + 1> after; // by the score taken
    };
    std::vector<Upper> upper;
    std::vector<Lower> lower;

    Successors(const optimal_policy::Table& table, unsigned filled, int upper);
};

struct Scored {
    int bit = 0;      // the open row's bit in the filled set
    double value = 0; // its score and the points still to come after it
};
// The best open row for the final hand numbered `hand`; ties go to the lower bit.
Scored bestRow(const Successors& successors, int hand);

// The points still to come for every keep of this turn, the five-dice keeps
// being the final hands scored in their best open row. `upper` is capped.
void of(const optimal_policy::Table& table, unsigned filled, int upper, Values& value);

// The best keep within the hand numbered `hand`; among equal values the one keeping more.
int bestKeep(const Values& value, int hand);

} // namespace turn_values
