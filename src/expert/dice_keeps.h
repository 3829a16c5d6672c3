#pragma once

#include "expert/optimal_policy.h"

#include <array>
#include <vector>

// Every multiset of kept dice, numbered once: the five-dice hands first and
// smaller keeps after, so that a keep's children (one more die) always come
// before it. The policy, the ranking of choices and the rollouts walk them.
namespace dice_keeps {

using optimal_policy::Counts;
using optimal_policy::dice;
using optimal_policy::faces;
using optimal_policy::scoringRowCount;

inline constexpr int hands = 252; // multisets of five faces
inline constexpr int count = 462; // multisets of zero to five faces
inline constexpr int codes = 6 * 6 * 6 * 6 * 6 * 6; // counts read as base-6 digits, face 6 first

struct Keeps {
    std::array<Counts, count> keep{};
    std::array<std::array<short, faces>, count> child{};
    std::array<short, codes> index{};
    std::array<double, hands> probability{};
    std::array<std::array<short, scoringRowCount>, hands> score{};
    // per upper row, every score a hand makes in it
    std::array<std::vector<int>, optimal_policy::states::upperRows> upperScores;
    std::vector<short> subkeeps;             // per hand, every keep it contains, larger keeps first
    std::array<int, hands + 1> subkeepsAt{}; // hand h's run in subkeeps

    Keeps();
};

const Keeps& keeps();

// The number of a multiset of up to five dice.
int indexOf(const Counts& c);
// The number of the five dice of a hand.
int handOf(const optimal_policy::Hand& hand);

} // namespace dice_keeps
