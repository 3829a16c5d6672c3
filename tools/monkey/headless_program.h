#pragma once

#include "observed_clock.h"

#include "../autoplay/headless_platform.h"
#include "computer/policy_table_file.h"
#include "platform/input_gate.h"
#include "windows/ary.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

// The answers a modal box can get: a question takes Yes, No or its close
// box (which answers No); a message takes OK or its close box.
enum class Answer : std::uint8_t { Yes, No, Close };

// Boxes are answered by whoever drives the program.
class AnsweredDialogs : public Dialogs {
public:
    bool askYesNo(const QString&, const QString&) override
    {
        const input_gate::ModalBox open;
        return answer(true) == Answer::Yes;
    }
    void inform(const QString&, const QString&) override
    {
        const input_gate::ModalBox open;
        answer(false);
    }
    void showDocument(const QString&) override {}

    std::function<Answer(bool question)> answer;
};

class SilentSound : public SoundDevice {
public:
    void sound(const QString&) override {}
    void open(const QString&) override {}
    void play() override {}
    void stop() override {}
    void close() override {}
};

// The program without a screen: the main window and its windows on virtual
// time, dice from one seeded generator, the Expert's table from beside the
// program. When the main window unloads the
// program has ended; start() begins it again, on the same clock and dice.
class HeadlessProgram {
public:
    explicit HeadlessProgram(std::uint64_t seed) : random(seed) { start(); }

    void start()
    {
        window.reset();
        window = std::make_unique<ary>(platform);
        window->expertTable.load(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 + QLatin1String(policy_table_file::fileName));
        window->show();
    }
    bool ended() const { return !window->loaded(); }

    ObservedClock clock;
    SeededRandom random;
    AnsweredDialogs dialogs;
    NoShell shell;
    SilentSound sound;
    NoEvents events;
    MemoryRegistry registry;
    Platform platform{clock, random, dialogs, shell, sound, events, registry, QString()};
    std::unique_ptr<ary> window;
};
