#pragma once

#include "state/module1.h"

#include <array>
#include <optional>

// What one headless game came to.
struct GameResult {
    bool finished = false;
    long long gameMs = 0;
    std::array<std::array<int, Module1::rows + 1>, Module1::seats + 1> rows{}; // final card values
    std::array<int, Module1::seats + 1> grand{};
    std::array<int, Module1::seats + 1> bonus{};
    // With --review: the expected points each seat's decisions lost against
    // the Expert's, and what its dice gave beyond the expectation.
    struct Lost {
        double holds = 0, rows = 0;
        double luck = 0;
    };
    std::optional<std::array<Lost, Module1::seats + 1>> lost;
};
