#pragma once

#include "expert/dice_keeps.h"
#include "expert/optimal_policy.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// How a seat plays one turn, as two lookups by the dice: the keep for each
// first throw and the open row for each final hand. The Expert's depend on the
// filled rows and the upper subtotal, the Classic computer's on the filled rows
// and how far the other seat has come. Each is worked out the first time it is
// asked and kept, so that playing a game out thousands of times costs a few
// lookups a turn. Worker threads may share one: a plan two of them work out at
// once is kept from whichever finished first.
class TurnPlans {
public:
    struct Plan {
        std::array<short, dice_keeps::hands> keep{};      // by first throw: the keep
        std::array<std::int8_t, dice_keeps::hands> bit{}; // by final hand: the row's bit in the filled set
    };

    explicit TurnPlans(const optimal_policy::Table& table);
    ~TurnPlans();
    TurnPlans(const TurnPlans&) = delete;
    TurnPlans& operator=(const TurnPlans&) = delete;

    const Plan& expert(unsigned filled, int upper);
    // progress: the scoring rows the other seat has filled.
    const Plan& classic(unsigned filled, int progress);

private:
    using Slots = std::vector<std::atomic<const Plan*>>;
    static const Plan& kept(std::atomic<const Plan*>& slot, std::unique_ptr<Plan> made);

    const optimal_policy::Table& table_;
    Slots expert_, classic_;
};
