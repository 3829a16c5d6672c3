#include "observed_clock.h"

namespace {

// Each game timer's countdown is kept by a relay timer on the manual clock,
// whose tick runs the game timer's handler and then reports it.
class RelaySlot : public TimerSlot {
public:
    RelaySlot(ObservedClock& observer, ManualClock& inner, Timer& timer)
        : relay_(inner, 0, [&observer, &timer] {
              timer.tick();
              if (observer.afterTick)
                  observer.afterTick(timer);
          })
    {
    }

    void start(int intervalMs) override
    {
        relay_.setEnabled(false);
        relay_.setInterval(intervalMs);
        relay_.setEnabled(true);
    }
    void stop() override { relay_.setEnabled(false); }

private:
    Timer relay_;
};

} // namespace

std::unique_ptr<TimerSlot> ObservedClock::makeSlot(Timer& timer)
{
    return std::make_unique<RelaySlot>(*this, inner_, timer);
}
