/*
 * Sends seeded random events to one Monkey until a rule breaks or the asked number is done, and
 * turns the result into an exit status. Each sent event goes into a ring, box answers included, so
 * a finding can be replayed. On a finding, reproduce looks for a tail of the ring that breaks the
 * same rule on a fresh program, shrink shortens it, and a last replay puts it into words. All of
 * this rests on a seed and a list of events giving the same run each time.
 */
#include "monkey.h"

#include "command_line/command_line.h"
#include "command_line/tool_output.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <limits>

namespace {

// Also the longest tail reproduce can try: its lengths run 256, 1024, 4096, 16384, 65536.
constexpr std::size_t kept = 1 << 16;   // the last events, from which a finding is shortened
constexpr double shrinkSeconds = 60;
constexpr char program[] = "quintroll-monkey";

constexpr char help[] =
    "Sends N random events (default 100000) to the game with no windows, on virtual time, and\n"
    "checks the game's rules after every event and timer tick; --seed S (default 1) makes the\n"
    "events repeatable. On a broken rule it prints the shortest run of events found that breaks\n"
    "it again.\n"
    "Exit status: 0 when every rule held, 1 when one was broken, 2 when the arguments were\n"
    "refused, 3 when the output could not be written.";

// The defaults are repeated in the help text, so change both together.
struct Options {
    std::uint64_t seed = 1;
    long long events = 100000;
};

using command_line::whole;

const command_line::Line<Options> optionLines[] = {
    {"--seed", "S", false,
     [](Options& o, const QByteArray& v) {
         return whole(v, std::uint64_t(0), std::numeric_limits<std::uint64_t>::max(), o.seed);
     }},
    {"--events", "N", false,
     [](Options& o, const QByteArray& v) { return whole(v, 1LL, std::numeric_limits<long long>::max(), o.events); }},
};

// The shortest run of the last events, replayed from the seed, that breaks
// the same invariant; empty when none of them does on its own.
std::vector<Event> reproduce(std::uint64_t seed, const std::vector<Event>& ring, long long failed, const QString& invariant)
{
    // In a run shorter than the ring the later slots were never filled, so only failed + 1 events
    // count. With failed = 999 the lengths tried are 256 (events 744 to 999) and then 1000 (events
    // 0 to 999).
    const std::size_t available = std::size_t(std::min<long long>(failed + 1, (long long)ring.size()));
    for (std::size_t length = std::min<std::size_t>(256, available);; length = std::min(length * 4, available)) {
        std::vector<Event> suffix;
        for (long long i = failed + 1 - (long long)length; i <= failed; ++i)
            suffix.push_back(ring[std::size_t(i) % ring.size()]);
        // A replay stops at its first broken rule, so a tail that breaks another one first is
        // passed over. The break may also come before the tail's end, and the events after it are
        // cut off.
        if (const auto f = replay(seed, suffix); f && f->finding.invariant == invariant) {
            suffix.resize(std::size_t(f->event) + 1);
            return suffix;
        }
        if (length == available)
            return {};
    }
}

// Needs a finding to be set. The event counts from 0 and is printed from 1, so the printed number
// serves as --events for the same run.
void report(std::uint64_t seed, long long event, const Monkey& monkey, const std::vector<Event>& ring)
{
    const Finding& f = *monkey.finding();
    std::printf("quintroll-monkey: seed %llu: event %lld broke \"%s\"%s: %s\n", (unsigned long long)seed, event + 1,
                qPrintable(f.invariant),
                monkey.during().isEmpty() ? "" : qPrintable(QStringLiteral(" in ") + monkey.during()),
                qPrintable(f.detail));
    std::vector<Event> events = reproduce(seed, ring, event, f.invariant);
    if (events.empty()) {
        std::printf("no shorter run of the last %zu events breaks it; replay with --seed %llu --events %lld\n",
                    ring.size(), (unsigned long long)seed, event + 1);
        return;
    }
    events = shrink(seed, std::move(events), f.invariant, shrinkSeconds);
    QStringList told;
    // Only the rule's name was matched while shortening, so the detail and the tick are taken
    // afresh from this replay and may differ from those first printed.
    const std::optional<Failure> shortest = replay(seed, events, &told);
    std::printf("shortest sequence found: %zu events from seed %llu\n", events.size(), (unsigned long long)seed);
    for (int i = 0; i < told.size(); ++i)
        std::printf("  %s\n", qPrintable(told[i]));
    if (shortest)
        std::printf("which breaks it%s: %s\n",
                    shortest->during.isEmpty() ? "" : qPrintable(QStringLiteral(" in ") + shortest->during),
                    qPrintable(shortest->finding.detail));
}

void summary(const Options& o, const Monkey& monkey, double seconds)
{
    // The seat mixes print in index order: bit 0 is seat 1, so index 1 is computer-person and
    // index 2 person-computer.
    const Invariants& inv = monkey.invariants();
    std::printf("quintroll-monkey: seed %llu: %lld events clean in %.1f s, %.0f events/s\n"
                "games begun: person-person %lld, computer-person %lld, person-computer %lld, computer-computer %lld;"
                " with an Expert seat %lld; played to the end %lld; program restarts %lld\n",
                (unsigned long long)o.seed, o.events, seconds, seconds > 0 ? o.events / seconds : 0.0,
                inv.gamesBegun[0], inv.gamesBegun[1], inv.gamesBegun[2], inv.gamesBegun[3], inv.expertGamesBegun, inv.gamesEnded,
                monkey.restarts());
}

// Sends the events; the exit status.
int run(const Options& options)
{
    Monkey monkey(options.seed);
    std::vector<Event> ring(kept);
    QElapsedTimer clock;
    clock.start();
    for (long long i = 0; i < options.events; ++i) {
        // Stored before the finding is looked at, because reproduce expects the breaking event
        // itself in the ring.
        ring[std::size_t(i) % kept] = monkey.drawAndSend();
        if (monkey.finding()) {
            report(options.seed, i, monkey, ring);
            return 1;
        }
    }
    summary(options, monkey, clock.nsecsElapsed() / 1e9);
    return 0;
}

QString usage()
{
    return command_line::usage<Options>(program, optionLines);
}

} // namespace

int main(int argc, char** argv)
{
    if (tool_output::outputClosed(program))
        return tool_output::notWritten;
    QCoreApplication app(argc, argv);
    tool_output::reportClosedPipes();
    return tool_output::answer(program, command_line::parse<Options>(argc, argv, optionLines), usage(),
                               usage() + QLatin1Char('\n') + QLatin1String(help), run);
}
