/*
 * Slots enlist in the clock's list when built and leave it when destroyed, so the clock borrows
 * plain pointers. Starting one stamps it with a due time and a rising countdown number, from which
 * advance() and step() pick the slot to fire.
 */
#include "platform/manual_clock.h"

#include "platform/timer.h"

#include <algorithm>

class ManualClock::Slot : public TimerSlot {
public:
    Slot(ManualClock& clock, Timer& timer) : clock_(clock), timer_(timer)
    {
        clock_.slots_.push_back(this);
    }
    ~Slot() override { std::erase(clock_.slots_, this); }

    void start(int intervalMs) override
    {
        interval = intervalMs;
        due = clock_.now_ + intervalMs;
        began = ++clock_.countdowns_;
        armed = true;
    }
    void stop() override { armed = false; }

    ManualClock& clock_;
    Timer& timer_;
    long long due = 0;
    long long began = 0;
    int interval = 0;
    bool armed = false;
};

std::unique_ptr<TimerSlot> ManualClock::makeSlot(Timer& timer)
{
    return std::make_unique<Slot>(*this, timer);
}

ManualClock::Slot* ManualClock::nextDue() const
{
    Slot* next = nullptr;
    for (Slot* s : slots_) {
        if (s->armed && (!next || s->due < next->due || (s->due == next->due && s->began < next->began)))
            next = s;
    }
    return next;
}

void ManualClock::fire(Slot& slot)
{
    now_ = std::max(now_, slot.due);
    // Armed again before the handler runs, so a handler that stops the timer or changes its
    // interval has the last word.
    slot.start(slot.interval); // the next countdown begins at the tick
    slot.timer_.tick();
    if (afterTick)
        afterTick();
}

void ManualClock::advance(long long ms)
{
    const long long until = now_ + ms;
    // Looked up afresh each round, as a tick may start or stop timers. With an interval of 100,
    // advance(250) from 0 fires at 100 and 200, then leaves now_ at 250.
    for (Slot* s = nextDue(); s && s->due <= until; s = nextDue())
        fire(*s);
    now_ = std::max(now_, until);
}

bool ManualClock::step()
{
    Slot* s = nextDue();
    if (!s)
        return false;
    fire(*s);
    return true;
}
