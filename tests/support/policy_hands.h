#pragma once

// Hands and cards as the policy's tests write them, and every throw of some
// dice, for the reckonings done by hand against the Expert's.
#include "expert/optimal_policy.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace policy_hands {

using namespace optimal_policy;

// "35353" as die 1 to die 5.
inline Hand facesOf(const char* hand)
{
    Hand f{};
    for (int n = 1; n <= dice; ++n)
        f[n] = short(hand[n - 1] - '0');
    return f;
}

// A card with only these rows open.
inline unsigned openOnly(std::initializer_list<int> rows)
{
    unsigned filled = allFilled;
    for (int r : rows)
        filled &= ~rowBit(r);
    return filled;
}

// Calls visit(faces, probability) for every ordered throw of `count` dice.
inline void everyThrow(int count, const std::function<void(const std::vector<int>&, double)>& visit)
{
    std::vector<int> f(std::size_t(count), 1);
    const double p = std::pow(1.0 / faces, count);
    while (true) {
        visit(f, p);
        int i = 0;
        while (i < count && f[std::size_t(i)] == faces)
            f[std::size_t(i++)] = 1;
        if (i == count)
            return;
        ++f[std::size_t(i)];
    }
}

} // namespace policy_hands
