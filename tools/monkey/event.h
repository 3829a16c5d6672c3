#pragma once

#include "headless_program.h"

#include <array>
#include <cstdint>

// How one modal box that opened during an event was answered, and how long
// the person took: timers tick while a box is open.
struct BoxAnswer {
    Answer answer = Answer::No;
    int waitMs = 0;
};

// One of the monkey's events, with everything needed to send it again. What
// each field means depends on the action (actions.h).
struct Event {
    static constexpr int maxBoxes = 3; // boxes beyond these are answered No at once

    std::uint8_t action = 0;
    std::uint8_t target = 0; // a window, a menu command, a text box
    std::uint8_t button = 0;
    std::uint8_t shift = 0;
    std::int16_t x = 0, y = 0; // pixels in the window's client area
    std::int32_t amount = 0;   // milliseconds, or which text
    std::uint8_t boxes = 0;
    std::array<BoxAnswer, maxBoxes> answers{};
};
