#pragma once

#include "media/recording_media.h"
#include "platform/manual_clock.h"
#include "platform/memory_registry.h"
#include "platform/platform.h"

#include <functional>

// The services of a headless game: virtual time, one seeded generator, the
// end-of-game message answered OK, nothing shown and nothing played.
class HeadlessDialogs : public Dialogs {
public:
    bool askYesNo(const QString&, const QString&) override { return true; }
    void inform(const QString&, const QString&) override
    {
        if (onInform)
            onInform();
    }
    std::function<void()> onInform;
};

class NoShell : public Shell {
public:
    void open(const QString&) override {}
    QString findProgram(const QString&) override { return {}; }
    bool exists(const QString&) override { return false; }
    bool start(const QString&) override { return false; }
};

class NoEvents : public EventPump {
public:
    void doEvents() override {}
};

struct HeadlessPlatform {
    explicit HeadlessPlatform(std::uint64_t seed) : random(seed) {}

    ManualClock clock;
    SeededRandom random;
    HeadlessDialogs dialogs;
    NoShell shell;
    RecordingMedia media; // cleared at every turn change
    NoEvents events;
    MemoryRegistry registry;
    Platform platform{clock, random, dialogs, shell, media, events, registry, QString()};
};
