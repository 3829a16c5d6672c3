#pragma once

#include <array>
#include <cstddef>

// The computer's pace: the pauses a watching person gets before each of its
// moves. Every wait of a computer seat is asked of it as the wait is armed.
enum class ComputerWait {
    openingThrow,           // from Continue to its first throw
    throwAfterAnnouncement, // from the end of its announcement to its first throw
    holding,                // from the first throw's landing to its holds and second throw
    choosing,               // from the second throw's landing to its row
};

class Pacing {
public:
    // In milliseconds.
    int ms(ComputerWait wait) const { return waits[std::size_t(wait)]; }

private:
    static constexpr std::array<int, 4> waits{2500, 500, 1500, 1500};
};
