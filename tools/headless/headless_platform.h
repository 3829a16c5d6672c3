#pragma once

#include "doubles.h"

#include "media/recording_media.h"
#include "platform/manual_clock.h"
#include "platform/memory_registry.h"
#include "platform/platform.h"

// The services of a headless game: virtual time, one seeded generator,
// every question answered Yes, nothing shown and nothing played.
struct HeadlessPlatform {
    explicit HeadlessPlatform(std::uint64_t seed) : random(seed)
    {
        dialogs.answer = [](const AnsweredDialogs::Box&) { return true; };
    }

    ManualClock clock;
    SeededRandom random;
    AnsweredDialogs dialogs;
    RecordingShell shell;
    RecordingMedia media; // cleared at every turn change
    CountingEvents events;
    MemoryRegistry registry;
    Platform platform{clock, random, dialogs, shell, media, events, registry, QString()};
};
