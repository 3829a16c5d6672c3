#pragma once

// Lets pending timers and painting run from inside a handler. User input
// (clicks, keys, menu commands) waits until the handler has returned.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void doEvents() = 0;
};
