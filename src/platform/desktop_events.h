#pragma once

#include "platform/events.h"

// A yield lets timers and painting run; clicks, keys and menu commands stay
// queued until the handler has returned.
class DesktopEvents : public EventPump {
public:
    void doEvents() override;
};
