#include "monkey.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr const char* usage = "usage: quintroll-monkey [--seed S] [--events N]\n";
constexpr std::size_t kept = 1 << 16;   // the last events, from which a finding is shortened
constexpr double shrinkSeconds = 60;

struct Options {
    std::uint64_t seed = 1;
    long long events = 100000;
};

// A refusal names the argument and what was wrong with it.
std::optional<Options> parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; i += 2) {
        const QByteArray arg(argv[i]);
        if (arg != "--seed" && arg != "--events") {
            std::fprintf(stderr, "%s: unknown option\n", argv[i]);
            return std::nullopt;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "%s: expected a value\n", argv[i]);
            return std::nullopt;
        }
        const QByteArray value(argv[i + 1]);
        bool ok = false;
        if (arg == "--seed") {
            o.seed = value.toULongLong(&ok);
            if (!ok || value.startsWith('-'))
                std::fprintf(stderr, "--seed: expected a whole number from 0 to 18446744073709551615, got '%s'\n",
                             argv[i + 1]);
        } else {
            o.events = value.toLongLong(&ok);
            ok = ok && o.events >= 1;
            if (!ok)
                std::fprintf(stderr, "--events: expected a whole number from 1 to 9223372036854775807, got '%s'\n",
                             argv[i + 1]);
        }
        if (!ok || value.startsWith('-'))
            return std::nullopt;
    }
    return o;
}

// The shortest run of the last events, replayed from the seed, that breaks
// the same invariant; empty when none of them does on its own.
std::vector<Event> reproduce(std::uint64_t seed, const std::vector<Event>& ring, long long failed, const QString& invariant)
{
    const std::size_t available = std::size_t(std::min<long long>(failed + 1, (long long)ring.size()));
    for (std::size_t length = std::min<std::size_t>(256, available);; length = std::min(length * 4, available)) {
        std::vector<Event> suffix;
        for (long long i = failed + 1 - (long long)length; i <= failed; ++i)
            suffix.push_back(ring[std::size_t(i) % ring.size()]);
        if (const auto f = replay(seed, suffix); f && f->finding.invariant == invariant) {
            suffix.resize(std::size_t(f->event) + 1);
            return suffix;
        }
        if (length == available)
            return {};
    }
}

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
    const Invariants& inv = monkey.invariants();
    std::printf("quintroll-monkey: seed %llu: %lld events clean in %.1f s, %.0f events/s\n"
                "games begun: person-person %lld, computer-person %lld, person-computer %lld, computer-computer %lld;"
                " with an Expert seat %lld; played to the end %lld; program restarts %lld\n",
                (unsigned long long)o.seed, o.events, seconds, seconds > 0 ? o.events / seconds : 0.0,
                inv.gamesBegun[0], inv.gamesBegun[1], inv.gamesBegun[2], inv.gamesBegun[3], inv.expertGamesBegun, inv.gamesEnded,
                monkey.restarts());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    Monkey monkey(options->seed);
    std::vector<Event> ring(kept);
    QElapsedTimer clock;
    clock.start();
    for (long long i = 0; i < options->events; ++i) {
        ring[std::size_t(i) % kept] = monkey.drawAndSend();
        if (monkey.finding()) {
            report(options->seed, i, monkey, ring);
            return 1;
        }
    }
    summary(*options, monkey, clock.nsecsElapsed() / 1e9);
    return 0;
}
