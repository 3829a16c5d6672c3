#pragma once

#include "doubles.h"

#include "media/recording_media.h"
#include "platform/input_gate.h"
#include "platform/manual_clock.h"
#include "platform/memory_registry.h"
#include "windows/ary.h"

#include <deque>
#include <initializer_list>
#include <vector>

// Answers boxes from a script (No, or a question's cancel, once it runs
// out) and keeps what they said.
// whileOpen runs while a box is open, as a nested event loop would.
class ScriptedDialogs : public AnsweredDialogs {
public:
    ScriptedDialogs();

    std::vector<Box> shown;
    std::deque<bool> answers;
    std::deque<int> picks; // for questions of buttons of their own
    std::function<void()> whileOpen;
};

// The test platform: virtual time, scripted dice and answers, recorded
// sounds and shell requests, an empty registry.
struct TestServices {
    explicit TestServices(SoundDevice* device = nullptr) : sound(device ? *device : media) {}

    ManualClock clock;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    RecordingMedia media;
    SoundDevice& sound; // the recording, or a real device a test hands in
    CountingEvents events;
    MemoryRegistry registry;
    Platform platform{clock, random, dialogs, shell, sound, events, registry, QStringLiteral("/opt/quintroll")};
};

// The main window, loaded and shown, on the test platform with no views.
struct Game : TestServices {
    explicit Game(SoundDevice* device = nullptr);

    ary window{platform};

    // New Game and Continue with the given seats; seat names as the setup drew them.
    void newGame(bool seat1Computer = false, bool seat2Computer = false);
    // A person's throw landing on these faces for the free dice, in die order.
    void throwDice(std::initializer_list<int> freeFaces);
    void hold(std::initializer_list<int> dice);
    // A left click at the middle of the control, as a person's mouse gives it.
    void click(const Control& control);
    // A menu command, chosen as a person chooses it.
    void choose(MenuItem& item);
    // A press at the middle of row r's cell: the card in front of it takes it.
    void pressRow(int r);
    // One whole turn of a person: two throws, then a press on the row.
    void personTurn(std::initializer_list<int> first, std::initializer_list<int> holds,
                    std::initializer_list<int> second, int row);
    // A person's turn in which both throws land on this hand, then the press.
    void playHand(const QList<int>& hand, int row);
    void advance(long long ms) { clock.advance(ms); }
    // Row r as filled in an earlier turn of the seat at play: its value
    // locked into the seat's card, which shows it gold.
    void lockRow(int r, const QString& value);
    // The seat's card as its last turn left it: cells holds the texts of
    // rows 1..19, filled scoring rows locked. When the seat is at play the
    // card shows it.
    void storeColumn(int seat, const QStringList& cells);

    QString faces() const;  // the five dice, e.g. "33366"
    QString column() const; // the card cells t_1..t_19 joined by '|'
    bool requested(const QString& mediaRequest) const { return media.log.contains(mediaRequest); }
};
