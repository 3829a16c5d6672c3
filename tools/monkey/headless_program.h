#pragma once

#include "doubles.h"
#include "observed_clock.h"

#include "expert/expert_table.h"
#include "expert/policy_table_file.h"
#include "platform/memory_registry.h"
#include "windows/ary.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <optional>

// The answers a modal box can get: a question takes Yes, No or its close
// box (which answers No); a message takes OK or its close box.
enum class Answer : std::uint8_t { Yes, No, Close };

// The program without a screen: the main window and its windows on virtual
// time, dice from one seeded generator, the Expert's table from beside the
// program. When the main window unloads the
// program has ended; start() begins it again, on the same clock and dice.
class HeadlessProgram {
public:
    explicit HeadlessProgram(std::uint64_t seed) : random(seed) { start(); }

    void start()
    {
        look.reset();
        window.reset();
        window = std::make_unique<ary>(platform);
        look.emplace(*window);
        window->expertTable.load(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 + QLatin1String(policy_table_file::fileName));
        // Read before the first event, so that a seed plays the same game at any disk's pace.
        window->expertTable.wait();
        window->show();
    }
    bool ended() const { return !window->loaded(); }

    ObservedClock clock;
    SeededRandom random;
    AnsweredDialogs dialogs;
    QuietShell shell; // Help opens the instructions millions of times in a long run
    SilentSound sound;
    CountingEvents events;
    MemoryRegistry registry;
    Platform platform{clock, random, dialogs, shell, sound, events, registry, QString()};
    std::unique_ptr<ary> window;
    // What the invariants and the drawing of events read, made once a start.
    std::optional<ary::Look> look;
};
