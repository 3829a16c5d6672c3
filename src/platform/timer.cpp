/*
 * Passes interval and enabled changes on to the clock's slot.
 */
#include "platform/timer.h"

// The slot is made before onTick_ is set, so makeSlot() must not tick the timer yet.
Timer::Timer(Clock& clock, int intervalMs, std::function<void()> onTick)
    : slot_(clock.makeSlot(*this)), onTick_(std::move(onTick)), interval_(intervalMs)
{
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    if (enabled_)
        slot_->start(interval_);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        slot_->start(interval_);
    else
        slot_->stop();
}
