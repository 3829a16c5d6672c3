#pragma once

#include "expert/optimal_policy.h"

#include <vector>

// Every choice a seat has at one moment, ranked by the final OVERALL TOTAL
// the Expert expects after it, so that a player sees where an idea of their
// own stands and what it costs against the best.
namespace choice_ranking {

struct RankedHold {
    optimal_policy::Counts kept{};                   // the multiset of faces kept
    std::array<bool, optimal_policy::dice + 1> keep{}; // die 1 to die 5 of the throw that keep it
    double expected = 0;
    double difference = 0; // expected less the best's: 0 or below
};
// Every distinct hold of the first throw, best first; among equal values the
// hold keeping more comes first, as the Expert chooses.
std::vector<RankedHold> holds(const optimal_policy::Table& table, const optimal_policy::SeatState& seat,
                              const optimal_policy::Hand& first);

struct RankedRow {
    int row = 0;   // card row
    int score = 0; // what the hand makes there, 0 where it does not qualify
    double expected = 0;
    double difference = 0;
};
// Every open row for the final hand, best first; ties in card order.
std::vector<RankedRow> rows(const optimal_policy::Table& table, const optimal_policy::SeatState& seat,
                            const optimal_policy::Hand& final);

// Where one choice stands: "4th of 18, -2.73" is {4, 18, -2.73}. Choices of
// equal value share a rank.
struct Rank {
    int rank = 0;
    int count = 0;
    double difference = 0;
};
Rank rankOf(const std::vector<RankedHold>& ranked, const optimal_policy::Counts& kept);
Rank rankOf(const std::vector<RankedRow>& ranked, int row);

// The multiset that the dice marked in `kept` hold, die 1 to die 5 of `first`.
optimal_policy::Counts keptOf(const optimal_policy::Hand& first,
                              const std::array<bool, optimal_policy::dice + 1>& kept);

} // namespace choice_ranking
