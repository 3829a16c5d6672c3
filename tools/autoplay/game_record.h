#pragma once

#include "state/module1.h"

#include <array>

// What one headless game came to.
struct GameRecord {
    bool finished = false;
    long long gameMs = 0;
    std::array<std::array<int, Module1::rows + 1>, Module1::seats + 1> rows{}; // final card values
    std::array<int, Module1::seats + 1> grand{};
    std::array<int, Module1::seats + 1> bonus{};
};
