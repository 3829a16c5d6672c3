#pragma once

#include "platform/clock.h"

#include <functional>
#include <vector>

// The computer's pace, chosen for the session. As described, its turns take
// their described time; quick, every wait of a computer's turn is 3/10 as
// long, in the same order; step by step, each of its actions (a throw, the
// press on the card) waits for the player's go-ahead, Space or a click. The
// game's timers count on the two clocks here instead of the platform's: the
// turn's waits, and the computer's actions.
class Pace {
public:
    enum class Mode { described, quick, step };

    // computerPlays tells whether the turn at play is a computer's.
    Pace(Clock& clock, std::function<bool()> computerPlays);

    Mode mode() const { return mode_; }
    // An action held for the go-ahead starts its described wait when the
    // step mode ends.
    void setMode(Mode mode);
    // The player's go-ahead: an action held in step mode comes at once.
    void goAhead();
    // An action waits for the go-ahead.
    bool holding() const;

    Clock& waits() { return waits_; }
    Clock& actions() { return actions_; }

private:
    class Slot;
    class Face : public Clock {
    public:
        Face(Pace& pace, bool actions) : pace_(pace), actions_(actions) {}
        long long now() const override { return pace_.clock_.now(); }
        std::unique_ptr<TimerSlot> makeSlot(Timer& timer) override;

    private:
        Pace& pace_;
        bool actions_;
    };

    int scaled(int ms) const;

    Clock& clock_;
    std::function<bool()> computerPlays_;
    Mode mode_ = Mode::described;
    Face waits_{*this, false};
    Face actions_{*this, true};
    std::vector<Slot*> slots_;
};
