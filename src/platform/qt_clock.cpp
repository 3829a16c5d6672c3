/*
 * Each slot wraps one QTimer whose timeout calls the timer's tick(), again and again until
 * stopped.
 */
#include "platform/qt_clock.h"

#include "platform/timer.h"

#include <QTimer>

namespace {

class QtTimerSlot : public TimerSlot {
public:
    explicit QtTimerSlot(Timer& timer)
    {
        countdown_.setTimerType(Qt::PreciseTimer);
        // The lambda holds a reference, so the timer must outlive its slot; destroying the slot's
        // QTimer ends the connection.
        QObject::connect(&countdown_, &QTimer::timeout, [&timer] { timer.tick(); });
    }

    void start(int intervalMs) override { countdown_.start(intervalMs); }
    void stop() override { countdown_.stop(); }

private:
    QTimer countdown_;
};

} // namespace

std::unique_ptr<TimerSlot> QtClock::makeSlot(Timer& timer)
{
    return std::make_unique<QtTimerSlot>(timer);
}
