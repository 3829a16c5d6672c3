#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/sound_device.h"

// The services every window works with: real ones in the game, doubles in
// the tests and the headless runner.
struct Platform {
    Clock& clock;
    Random& random;
    Dialogs& dialogs;
    Shell& shell;
    SoundDevice& sound;
    EventPump& events;
    Registry& registry;
    QString programFolder;

    void doEvents() const { events.doEvents(); }
};
