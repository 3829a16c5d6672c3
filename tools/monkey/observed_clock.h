#pragma once

#include "platform/manual_clock.h"
#include "platform/timer.h"

#include <functional>

// Virtual time that reports every tick once its handler has run, so the
// game can be checked between any two of its events, not only between the
// monkey's own.
class ObservedClock : public Clock {
public:
    long long now() const override { return inner_.now(); }
    std::unique_ptr<TimerSlot> makeSlot(Timer& timer) override;

    void advance(long long ms) { inner_.advance(ms); }
    bool step() { return inner_.step(); }

    std::function<void(const Timer&)> afterTick;

private:
    ManualClock inner_;
};
