#pragma once

#include <memory>

class Timer;

// One countdown of a timer, kept by the clock that drives it.
class TimerSlot {
public:
    virtual ~TimerSlot() = default;
    virtual void start(int intervalMs) = 0; // begins a new countdown
    virtual void stop() = 0;
};

// The source of game time. QtClock runs on real time in the game; ManualClock
// runs on virtual time in the tests and the headless runner.
class Clock {
public:
    virtual ~Clock() = default;
    virtual long long now() const = 0; // milliseconds
    virtual std::unique_ptr<TimerSlot> makeSlot(Timer& timer) = 0;
};
