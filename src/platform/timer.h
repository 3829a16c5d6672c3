#pragma once

#include "platform/clock.h"

#include <functional>
#include <memory>

// An interval timer: it ticks every Interval milliseconds while Enabled.
// A new interval on a running timer restarts its countdown; enabling a
// running timer changes nothing.
class Timer {
public:
    Timer(Clock& clock, int intervalMs, std::function<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    void tick() const { onTick_(); }

private:
    std::unique_ptr<TimerSlot> slot_;
    std::function<void()> onTick_;
    int interval_;
    bool enabled_ = false;
};
