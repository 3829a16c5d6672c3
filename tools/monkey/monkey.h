#pragma once

#include "actions.h"
#include "invariants.h"

#include <QStringList>

// A broken invariant and where: the event's number in its run and the tick
// (if any) it broke in.
struct Failure {
    Finding finding;
    QString during;
    long long event = 0;
};

// The program on the headless platform, with its invariants checked after
// every tick and every event sent to it.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    // Draws the next event from the seed and sends it; its box answers are
    // drawn as the boxes open and kept in it, so it can be sent again.
    Event drawAndSend();
    // Sends an event as recorded; boxes beyond its answers are answered No.
    void send(Event& event);

    const std::optional<Finding>& finding() const { return invariants_.finding; }
    const QString& during() const { return during_; }
    const Invariants& invariants() const { return invariants_; }
    long long restarts() const { return restarts_; }
    const ary::Look& window() const { return *program_.look; }

private:
    Answer answerBox();
    QString timerName(const Timer& timer) const;

    HeadlessProgram program_;
    Invariants invariants_{program_};
    Rng rng_;
    Event* current_ = nullptr;
    bool drawing_ = false;
    int used_ = 0;
    long long boxesOpened_ = 0;
    long long restarts_ = 0;
    QString during_;
};

// Sends the events to a fresh program from the seed, up to the first broken
// invariant; told, when given, gets each event in words as it is sent.
std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event>& events, QStringList* told = nullptr);

// The shortest list found, within the time allowed, that still breaks the
// same invariant, by removing ever smaller runs of events.
std::vector<Event> shrink(std::uint64_t seed, std::vector<Event> events, const QString& invariant, double seconds);
