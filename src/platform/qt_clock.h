#pragma once

#include "platform/clock.h"

#include <QElapsedTimer>

// Game time on real time: each timer counts down on a precise QTimer.
class QtClock : public Clock {
public:
    QtClock() { elapsed_.start(); }

    long long now() const override { return elapsed_.elapsed(); }
    std::unique_ptr<TimerSlot> makeSlot(Timer& timer) override;

private:
    QElapsedTimer elapsed_;
};
