#include "windows/pace.h"

#include <algorithm>

namespace {

// Quick: a computer's turn in 3/10 of its described time. The described
// waits are whole tens of milliseconds, so each shortens exactly and two
// waits that end together still do, in the same order.
constexpr int quickTenths = 3;

} // namespace

// One timer's countdown on the platform's clock, shortened or held as the
// pace says when it starts.
class Pace::Slot : public TimerSlot {
public:
    Slot(Pace& pace, std::unique_ptr<TimerSlot> inner, bool action)
        : pace_(pace), inner_(std::move(inner)), action_(action)
    {
        pace_.slots_.push_back(this);
    }
    ~Slot() override { std::erase(pace_.slots_, this); }

    void start(int intervalMs) override
    {
        intervalMs_ = intervalMs;
        held_ = action_ && pace_.mode_ == Mode::step && pace_.computerPlays_();
        if (held_)
            inner_->stop();
        else
            inner_->start(pace_.scaled(intervalMs));
    }
    void stop() override
    {
        held_ = false;
        inner_->stop();
    }
    bool held() const { return held_; }
    void release(bool now)
    {
        held_ = false;
        inner_->start(now ? 0 : pace_.scaled(intervalMs_));
    }

private:
    Pace& pace_;
    std::unique_ptr<TimerSlot> inner_;
    bool action_;
    int intervalMs_ = 0;
    bool held_ = false;
};

std::unique_ptr<TimerSlot> Pace::Face::makeSlot(Timer& timer)
{
    return std::make_unique<Slot>(pace_, pace_.clock_.makeSlot(timer), actions_);
}

Pace::Pace(Clock& clock, std::function<bool()> computerPlays)
    : clock_(clock), computerPlays_(std::move(computerPlays))
{
}

void Pace::setMode(Mode mode)
{
    mode_ = mode;
    if (mode_ == Mode::step)
        return;
    for (Slot* slot : slots_) {
        if (slot->held())
            slot->release(false);
    }
}

void Pace::goAhead()
{
    for (Slot* slot : slots_) {
        if (slot->held())
            slot->release(true);
    }
}

bool Pace::holding() const
{
    return std::any_of(slots_.begin(), slots_.end(), [](const Slot* slot) { return slot->held(); });
}

int Pace::scaled(int ms) const
{
    return mode_ == Mode::quick && computerPlays_() ? ms * quickTenths / 10 : ms;
}
