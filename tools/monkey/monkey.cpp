/*
 * Plays events into the headless game and notes the first broken rule together with the tick it
 * broke in. Both drawn and recorded events pass through send; the boxes they open call back into
 * answerBox, which finds the event in hand through current_. While drawing, answerBox writes its
 * answers into the event, and in a replay it reads them back in the same order. replay and shrink
 * build a new Monkey for each attempt, so no state carries over from one to the next.
 */
#include "monkey.h"

#include "control_names.h"

#include <QElapsedTimer>

namespace {

// The monkey's choices and the game's dice come from the same seed but must
// not be the same stream.
std::uint64_t mixed(std::uint64_t seed)
{
    // The SplitMix64 step: it maps seeds one to one, so two seeds never give the same value, and
    // neighbours such as 1 and 2 end up far apart.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

// The callbacks hold this, so the Monkey must stay where it was built.
Monkey::Monkey(std::uint64_t seed) : program_(seed), rng_(mixed(seed))
{
    program_.dialogs.answer = [this](const AnsweredDialogs::Box&) { return answerBox() == Answer::Yes; };
    // A box of three buttons: Yes the first, No the second, the close box its cancel.
    program_.dialogs.pick = [this](const AnsweredDialogs::Box& box) {
        const Answer a = answerBox();
        return a == Answer::Yes ? 0 : a == Answer::No ? 1 : box.cancel;
    };
    program_.clock.afterTick = [this](const Timer& timer) {
        // Only the tick that turns a clean state into a broken one is named; later ticks leave
        // during_ alone. It stays empty when the check after an event finds the break.
        const bool clean = !invariants_.finding;
        invariants_.check();
        if (clean && invariants_.finding)
            during_ = QStringLiteral("a tick of ") + timerName(timer);
    };
}

Event Monkey::drawAndSend()
{
    Event e = drawEvent(*program_.look, rng_);
    drawing_ = true;
    send(e);
    drawing_ = false;
    return e;
}

void Monkey::send(Event& e)
{
    current_ = &e;
    used_ = 0;
    const Action& action = actions()[e.action];
    const long long boxes = boxesOpened_;
    if (action.playsTheGame)
        invariants_.beforeInput();
    action.send(program_, e);
    // A box lets the timers run, so the game may rightly have moved on.
    if (action.playsTheGame && boxes == boxesOpened_)
        invariants_.afterInput();
    if (program_.ended()) {
        // The restart must come before the check below, which would otherwise hold the new program
        // against what was seen of the old one.
        program_.start();
        invariants_.restart();
        ++restarts_;
    }
    invariants_.check();
    current_ = nullptr;
}

// Called only while send runs, since current_ is null otherwise. A box past the recorded answers,
// or past maxBoxes while drawing, gets the default answer, so it is answered alike in the run and
// its replay.
Answer Monkey::answerBox()
{
    Event& e = *current_;
    BoxAnswer a;
    if (used_ < e.boxes)
        a = e.answers[std::size_t(used_)];
    else if (drawing_ && e.boxes < Event::maxBoxes)
        e.answers[e.boxes++] = a = drawAnswer(rng_);
    // Counted before the wait: a timer may open another box during it, and that one must take the
    // next answer.
    ++used_;
    ++boxesOpened_;
    ++invariants_.openBoxes;
    if (a.waitMs > 0)
        program_.clock.advance(a.waitMs);
    --invariants_.openBoxes;
    return a.answer;
}

QString Monkey::timerName(const Timer& timer) const
{
    const ary::Look& w = *program_.look;
    const std::array<std::pair<const Timer*, const char*>, 7> timers{{{&w.Timer1, "Timer1"},
                                                                      {&w.start_flash, "start_flash"},
                                                                      {&w.p_anim_off, "p_anim_off"},
                                                                      {&w.hold_timer, "hold_timer"},
                                                                      {&w.comp_push, "comp_push"},
                                                                      {&w.comp_choose, "comp_choose"},
                                                                      {&w.go_next, "go_next"}}};
    for (const auto& [t, name] : timers) {
        if (t == &timer)
            return QLatin1String(name);
    }
    return QStringLiteral("another timer");
}

std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event>& events, QStringList* told)
{
    Monkey monkey(seed);
    std::vector<Event> sent = events;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        Event& e = sent[i];
        // Told before sending, so the words fit the window as the event finds it, and the breaking
        // event is listed too.
        if (told) {
            *told << QStringLiteral("%1. ").arg(i + 1)
                         + actions()[e.action].tell(monkey.window(), controlNames(monkey.window()), e);
            for (int b = 0; b < e.boxes; ++b)
                *told << QStringLiteral("      then ") + tellAnswer(e.answers[std::size_t(b)]);
        }
        monkey.send(e);
        if (monkey.finding())
            return Failure{*monkey.finding(), monkey.during(), (long long)i};
    }
    return std::nullopt;
}

// Expects events that already break the invariant, and keeps a shorter list only after a replay
// has confirmed it. Eight events are tried with runs of 4, 2 and 1 removed. The time is looked at
// between replays, so the last one may run over.
std::vector<Event> shrink(std::uint64_t seed, std::vector<Event> events, const QString& invariant, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    const auto late = [&] { return clock.elapsed() > seconds * 1000; };
    for (std::size_t chunk = events.size() / 2; chunk >= 1 && !late(); chunk /= 2) {
        for (std::size_t start = 0; start < events.size() && !late();) {
            std::vector<Event> candidate = events;
            candidate.erase(candidate.begin() + std::ptrdiff_t(start),
                            candidate.begin() + std::ptrdiff_t(std::min(start + chunk, candidate.size())));
            const std::optional<Failure> f = replay(seed, candidate);
            if (f && f->finding.invariant == invariant) {
                // start stays put here, as the events after the removed run have moved into its
                // place.
                candidate.resize(std::size_t(f->event) + 1);
                events = std::move(candidate);
            } else {
                start += chunk;
            }
        }
    }
    return events;
}
