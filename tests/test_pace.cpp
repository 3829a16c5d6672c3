#include "game.h"
#include "snapshot.h"

#include "platform/input_gate.h"

#include <QTest>

namespace {

// What the game showed and kept after each tick of its clock, with when,
// the Options menu aside: a tick that changed nothing is left out.
struct Timeline {
    QStringList states;
    QList<long long> times;
};

// A whole game of two computers, from New Game to its end, with the
// Options chosen first.
Timeline computersPlay(const std::function<void(ary&)>& options)
{
    Game g;
    ary& w = g.window;
    options(w);
    Timeline seen;
    g.clock.afterTick = [&] {
        const QString state = snapshot(g.window, {&w.describedPacex, &w.quickPacex, &w.stepPacex, &w.soundx}).join(u'\n');
        if (seen.states.isEmpty() || seen.states.back() != state) {
            seen.states << state;
            seen.times << g.clock.now();
        }
    };
    const long long start = g.clock.now();
    g.newGame(true, true);
    while (!g.window.look().state.game_over && g.clock.now() - start < 3'600'000)
        g.advance(100);
    return seen;
}

void choose(MenuItem& item)
{
    input_gate::choose(item);
}

} // namespace

class TestPace : public QObject {
    Q_OBJECT

private slots:
    // The pace as described unless chosen, one tick at a time, sound on.
    void describedByDefault()
    {
        Game g;
        QVERIFY(g.window.describedPacex.checked() && !g.window.quickPacex.checked() && !g.window.stepPacex.checked());
        QVERIFY(g.window.soundx.checked());
        choose(g.window.stepPacex);
        QVERIFY(!g.window.describedPacex.checked() && g.window.stepPacex.checked());
        choose(g.window.quickPacex);
        QVERIFY(g.window.quickPacex.checked() && !g.window.stepPacex.checked());
    }

    // Quick: the same game, event for event, each wait of a computer's turn
    // 3/10 as long.
    void quickKeepsTheOrderAndShortensEachWait()
    {
        const Timeline described = computersPlay([](ary&) {});
        const Timeline quick = computersPlay([](ary& w) { choose(w.quickPacex); });
        QVERIFY(described.states.size() > 26 * 6);
        QCOMPARE(quick.states, described.states);
        for (qsizetype i = 1; i < described.times.size(); ++i) {
            const long long was = described.times[i] - described.times[i - 1];
            const long long now = quick.times[i] - quick.times[i - 1];
            QVERIFY2(now == was * 3 / 10,
                     qPrintable(QStringLiteral("event %1: %2 ms, described %3 ms").arg(i).arg(now).arg(was)));
        }
        const double share = double(quick.times.back()) / double(described.times.back());
        QVERIFY2(share > 0.29 && share < 0.31, qPrintable(QString::number(share)));
    }

    // Step by step: the computer's first throw, its second and its press on
    // the card each wait for Space or a click, however long; the rest of the
    // turn keeps its described time.
    void stepWaitsForTheGoAhead()
    {
        Game g;
        ary& w = g.window;
        choose(w.stepPacex);
        g.newGame(true, false);
        const auto waitsLong = [&] {
            g.advance(60'000);
            return w.look().pace.holding() && !w.look().Timer1.enabled();
        };
        QVERIFY(waitsLong());
        QCOMPARE(w.look().state.throw_count, short(0));
        input_gate::key(w, keycodes::space, 0);
        g.advance(0);
        QVERIFY(w.look().Timer1.enabled());
        QVERIFY(waitsLong());
        QCOMPARE(w.look().state.throw_count, short(1));
        input_gate::press(w, 100, 100, 1, 0);
        g.advance(0);
        QVERIFY(w.look().Timer1.enabled());
        QVERIFY(waitsLong());
        QVERIFY(w.look().comp_choose.enabled());
        input_gate::key(w, keycodes::space, 0);
        g.advance(turn_timing::turnChangeMs);
        QCOMPARE(w.look().state.current_player, short(2));
        QVERIFY(!w.look().pace.holding());

        // Leaving the step mode lets a held action come after its described wait.
        g.dialogs.answers.push_back(true); // a game is in progress
        g.newGame(true, false);
        g.advance(60'000);
        QVERIFY(w.look().pace.holding());
        choose(w.describedPacex);
        QVERIFY(!w.look().pace.holding());
        g.advance(w.look().pacing.ms(ComputerWait::openingThrow));
        QVERIFY(w.look().Timer1.enabled());
    }

    // Sound off: the same game, nothing played.
    void soundOffPlaysNothing()
    {
        const Timeline on = computersPlay([](ary&) {});
        QStringList played;
        const Timeline off = computersPlay([&played](ary& w) {
            choose(w.soundx);
            QVERIFY(!w.soundx.checked());
        });
        QCOMPARE(off.states, on.states);
        QCOMPARE(off.times, on.times);

        Game g;
        choose(g.window.soundx);
        g.newGame(true, true);
        g.advance(60'000);
        for (const QString& request : g.media.log)
            QVERIFY2(!request.startsWith(QStringLiteral("sound")) && request != QStringLiteral("play"),
                     qPrintable(request));
        choose(g.window.soundx);
        g.advance(60'000);
        QVERIFY(g.media.log.contains(QStringLiteral("play")));
    }
};

QTEST_GUILESS_MAIN(TestPace)
#include "test_pace.moc"
