#pragma once

#include "platform/clock.h"

#include <functional>
#include <vector>

// Virtual time: nothing happens until advance() moves time forward. Each tick
// fires at its exact due time, earliest first; ticks due at the same moment
// fire in the order their countdowns began.
class ManualClock : public Clock {
public:
    long long now() const override { return now_; }
    std::unique_ptr<TimerSlot> makeSlot(Timer& timer) override;

    void advance(long long ms);
    // Fires the next due tick, whenever it is; false when no timer runs.
    bool step();
    // Runs after each tick is handled, as the desktop's idle does once an
    // event is: a test's screen reader pass.
    std::function<void()> afterTick;

private:
    class Slot;
    friend class Slot;
    Slot* nextDue() const;
    void fire(Slot& slot);

    std::vector<Slot*> slots_;
    long long now_ = 0;
    long long countdowns_ = 0;
};
