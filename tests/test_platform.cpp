/*
 * Drives the timers, the splash and the main window on a manual clock, so that long waits pass at
 * once and tick times are exact. Timer cases record their ticks through Ticks. Window cases act on
 * the window through its menus, close box or size, then read the outcome from look(), the recorded
 * dialogs and the window's own flags. Qt Test runs a _data method first and then its partner once
 * per row.
 */
#include "game.h"
#include "platform/input_gate.h"

#include "media/media_player.h"
#include "media/recording_media.h"
#include "platform/manual_clock.h"
#include "platform/timer.h"
#include "rules/card.h"
#include "windows/splash.h"

#include <QTest>

#include <map>

// Virtual time, the program's start and the main window's lifecycle.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void timerTicksEveryIntervalWhileEnabled();
    void changeToARunningTimer_data();
    void changeToARunningTimer();
    void ticksDueTogetherFireInCountdownOrder();
    void splashGivesWayToTheMainWindow();
    void startStateOfTheMainWindow();
    void resizeKeepsThePanelCentred_data();
    void resizeKeepsThePanelCentred();
    void exitAsks_data();
    void exitAsks();
    void closeBoxIgnoredWhileWindowDisabled();
    void menusHoldTheCommandsWithTheirShortcuts();
    void menuCommandsTakenOnlyWhileAllEnabled_data();
    void menuCommandsTakenOnlyWhileAllEnabled();
};

namespace {

// Records which timer ticked and at what virtual time. The callbacks from note hold a pointer to
// this object, so it must stay in place and outlive the timers. Declaring it before them ensures
// that, since locals are destroyed in reverse order.
struct Ticks {
    ManualClock clock;
    std::vector<std::pair<char, long long>> log;
    std::function<void()> note(char name)
    {
        return [this, name] { log.emplace_back(name, clock.now()); };
    }
};

} // namespace

// The first 1000 ms pass with the timer off and leave no tick, so counting starts at 1000, not at
// 0. The next 760 ms hold the ticks at 1250, 1500 and 1750. The one due at 2000 must not come, as
// the timer is off by then.
void TestPlatform::timerTicksEveryIntervalWhileEnabled()
{
    Ticks t;
    Timer timer(t.clock, 250, t.note('a'));
    t.clock.advance(1000);
    QVERIFY(t.log.empty());
    timer.setEnabled(true);
    t.clock.advance(760);
    timer.setEnabled(false);
    t.clock.advance(1000);
    const decltype(t.log) expected{{'a', 1250}, {'a', 1500}, {'a', 1750}};
    QCOMPARE(t.log, expected);
}

// A timer of 1000 ms enabled at 0 is changed at 600.
void TestPlatform::changeToARunningTimer_data()
{
    QTest::addColumn<bool>("newInterval"); // else it is enabled again
    QTest::addColumn<int>("then");         // ms watched after the change
    QTest::addColumn<long long>("tick");
    // Setting even the same 1000 ms begins a fresh count: 600 + 1000 = 1600. Watching until 2100
    // shows that the old tick at 1000 is gone, and ends before the next one at 2600.
    QTest::newRow("a new interval restarts the countdown") << true << 1500 << 1600LL;
    // Watched to exactly 600 + 400 = 1000, so a restarted countdown would show no tick.
    QTest::newRow("enabling again changes nothing") << false << 400 << 1000LL;
}

void TestPlatform::changeToARunningTimer()
{
    QFETCH(bool, newInterval);
    QFETCH(int, then);
    QFETCH(long long, tick);
    Ticks t;
    Timer timer(t.clock, 1000, t.note('a'));
    timer.setEnabled(true);
    t.clock.advance(600);
    if (newInterval)
        timer.setInterval(1000);
    else
        timer.setEnabled(true);
    t.clock.advance(then);
    const decltype(t.log) expected{{'a', tick}};
    QCOMPARE(t.log, expected);
}

void TestPlatform::ticksDueTogetherFireInCountdownOrder()
{
    Ticks t;
    // This timer is constructed first yet expected to tick second, so construction order cannot
    // account for the result.
    Timer late(t.clock, 500, t.note('b'));
    Timer early(t.clock, 1000, t.note('a'));
    early.setEnabled(true);
    t.clock.advance(500);
    late.setEnabled(true); // due at 1000 too, but its countdown began later
    t.clock.advance(500);
    const decltype(t.log) expected{{'a', 1000}, {'b', 1000}};
    QCOMPARE(t.log, expected);
}

void TestPlatform::splashGivesWayToTheMainWindow()
{
    TestServices s;
    ary window(s.platform);
    splash start(s.platform.clock, window);
    start.show();
    QVERIFY(start.visible());
    // One millisecond short of 1500 the main window must still be hidden; the next one makes the
    // switch.
    s.clock.advance(1499);
    QVERIFY(!window.visible());
    s.clock.advance(1);
    QVERIFY(!start.visible());
    QVERIFY(!start.loaded());
    QVERIFY(window.visible());
    QVERIFY(!start.start_prog.enabled());
    QVERIFY(!s.clock.step()); // nothing runs between games
}

void TestPlatform::startStateOfTheMainWindow()
{
    Game g;
    const ary& w = g.window;
    const Module1& s = w.look().state;
    QVERIFY(!s.hold_enabled && !s.game_running && !s.game_over);
    QCOMPARE(s.throw_count, 0);
    QCOMPARE(s.current_player, 0);
    for (int r = 1; r <= Module1::rows; ++r)
        QVERIFY(card::texts(s.cards[1])[r].isEmpty() && card::texts(s.cards[2])[r].isEmpty());
    QCOMPARE(w.caption(), QStringLiteral("Quintroll - v1.0 - Orvandel Software"));
    QVERIFY(w.look().Picture2.visible());
    QVERIFY(!w.look().player_anim.visible());
    QCOMPARE(w.look().player_det.caption(), QString());
    QCOMPARE(w.look().player_stp.caption(), QStringLiteral("Game Setup"));
    QCOMPARE(w.look().Label12.caption(), QStringLiteral("Leading Player :"));
    QCOMPARE(w.look().leader.caption(), QStringLiteral("-"));
    QVERIFY(!w.look().roller.enabled());
    QCOMPARE(w.look().roller.backColor(), colors::white);
    QVERIFY(!w.look().Image1.enabled());
    for (int n = 1; n <= Module1::dice; ++n) {
        QCOMPARE(w.look().die(n).caption(), QString::number(n));
        QCOMPARE(w.look().die(n).backColor(), colors::white);
        QVERIFY(!w.look().die(n).enabled());
        QCOMPARE(w.look().h(n).backColor(), colors::grey);
        QCOMPARE(w.look().die_move(n).left(), ary::home[n].left);
        QCOMPARE(w.look().die_move(n).top(), ary::home[n].top);
    }
    for (int r = 1; r <= Module1::rows; ++r) {
        // These rows show 0 before anything is scored, while the others start blank.
        const bool computed = r == 7 || r == 8 || r == 9 || r >= 17;
        QCOMPARE(w.look().t(r).caption(), computed ? QStringLiteral("0") : QString());
        QCOMPARE(w.look().t(r).backColor(), colors::white);
    }
    // The caption counts from 1 while throw_count is still 0, so the two differ before the first
    // throw.
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("1"));
    for (const Timer* timer : {&w.look().Timer1, &w.look().start_flash, &w.look().p_anim_off, &w.look().hold_timer, &w.look().comp_push,
                               &w.look().comp_choose, &w.look().go_next})
        QVERIFY(!timer->enabled());
    QCOMPARE(w.look().comp_push.interval(), 2500);
    QCOMPARE(w.look().p_anim_off.interval(), 2000);
}

void TestPlatform::resizeKeepsThePanelCentred_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::newRow("design size") << 9480.0 << 6495.0 << 0.0 << 0.0;
    // Each offset is half the difference from the design size: (12480 - 9480) / 2 = 1500 and (8495
    // - 6495) / 2 = 1000. The panel's own width of 9495 is not the base; it would give 1492.5.
    QTest::newRow("larger") << 12480.0 << 8495.0 << 1500.0 << 1000.0;
    // The same formula goes negative, (6000 - 9480) / 2 = -1740, so the panel overhangs the window
    // instead of stopping at 0.
    QTest::newRow("smaller, clipped") << 6000.0 << 4995.0 << -1740.0 << -750.0;
}

void TestPlatform::resizeKeepsThePanelCentred()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, left);
    QFETCH(double, top);
    Game g;
    g.window.resized(width, height);
    QCOMPARE(g.window.look().aligner.left(), left);
    QCOMPARE(g.window.look().aligner.top(), top);
    QCOMPARE(g.window.look().aligner.width(), 9495.0);
    QCOMPARE(g.window.look().aligner.height(), 6615.0);
}

void TestPlatform::exitAsks_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("yes");
    QTest::newRow("close box, No") << false << false;
    QTest::newRow("close box, Yes") << false << true;
    QTest::newRow("File > Exit, No") << true << false;
    QTest::newRow("File > Exit, Yes") << true << true;
}

// Exit is asked for in the middle of a roll, so that No can be checked against a game under way.
// The answer is queued beforehand because the outcome is checked straight afterwards, with no time
// passing on the clock.
void TestPlatform::exitAsks()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, yes);
    Game g;
    int unloads = 0;
    g.window.onUnloaded = [&] { ++unloads; };
    g.newGame();
    g.click(g.window.look().roller);
    g.dialogs.answers.push_back(yes);
    if (byMenu)
        g.choose(g.window.exitx);
    else
        g.window.closeBox();
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QCOMPARE(g.dialogs.shown[0].title, QStringLiteral("Exit?"));
    QCOMPARE(g.dialogs.shown[0].text, QStringLiteral("Are you sure you want to Exit?"));
    QVERIFY(g.dialogs.shown[0].question);
    QCOMPARE(g.window.loaded(), !yes);
    QCOMPARE(g.window.visible(), !yes);
    QCOMPARE(unloads, yes ? 1 : 0);
    if (!yes) {
        // The roll goes on as if nothing had been asked.
        QVERIFY(g.window.look().Timer1.enabled());
        g.advance(1250);
        QVERIFY(g.window.look().state.hold_enabled);
    }
}

// A Yes is queued although no question is expected: were one asked, it would be granted, and the
// checks on the dialogs and the loaded window would fail.
void TestPlatform::closeBoxIgnoredWhileWindowDisabled()
{
    Game g;
    g.choose(g.window.newgamex); // the setup window is open
    QVERIFY(!g.window.enabled());
    g.dialogs.answers.push_back(true);
    g.window.closeBox();
    QVERIFY(g.dialogs.shown.empty());
    QVERIFY(g.window.loaded());
    QVERIFY(g.window.setup.visible());
}

void TestPlatform::menusHoldTheCommandsWithTheirShortcuts()
{
    Game g;
    QStringList shown;
    for (const Menu* menu : g.window.menus()) {
        shown << menu->caption();
        for (const Control* child : menu->children()) {
            const auto* item = dynamic_cast<const MenuItem*>(child);
            // A child that is not a MenuItem gives null, and QVERIFY then leaves the method before
            // item is used.
            QVERIFY(item);
            // The space is added even when the shortcut is empty, hence the trailing space in
            // "Quick Pace " and in the separators "- ".
            shown << item->caption() + u' ' + item->shortcut();
        }
    }
    // Exit ends the File menu and Help is the last menu: the game's own
    // commands and its Options lie before them.
    QCOMPARE(shown, QStringList({"&File", "New Game F2", "- ", "Expert Computer ", "Score Sheet F3", "Standings F4", "- ",
                                 "Exit Ctrl+X", "&Options", "Pace as Described ", "Quick Pace ", "Step by Step ", "- ",
                                 "Sound ", "- ", "Coach ", "Coach Beyond 0.5 Points ", "Coach Beyond 1 Point ",
                                 "Coach Beyond 2 Points ", "Coach Beyond 5 Points ", "&Help", "Instructions Ctrl+I", "- ", "About Ctrl+A", "- ", "Hint Ctrl+H"}));
}

namespace {

// Each command of the main window's menus and what shows it was taken.
struct Command {
    // Plain function pointers, so the lambdas stored here cannot capture; each gets its window or
    // game as an argument, and one table serves every Game.
    MenuItem& (*item)(ary&);
    bool (*taken)(const Game&);
};

const std::map<QString, Command>& commands()
{
    // Static, because callers keep references into the map. The keys double as row names and as
    // the command column, so a new entry gets its four rows by itself. The lambdas spell out
    // MenuItem& since a deduced return type would drop the reference.
    static const std::map<QString, Command> all{
        {"New Game",
         {[](ary& w) -> MenuItem& { return w.newgamex; }, [](const Game& g) { return g.window.setup.loaded(); }}},
        {"Exit",
         {[](ary& w) -> MenuItem& { return w.exitx; }, [](const Game& g) { return !g.dialogs.shown.empty(); }}},
        {"Instructions",
         {[](ary& w) -> MenuItem& { return w.instx; }, [](const Game& g) { return !g.shell.opened.isEmpty(); }}},
        {"About",
         {[](ary& w) -> MenuItem& { return w.aboutx; }, [](const Game& g) { return g.window.about.loaded(); }}},
    };
    return all;
}

} // namespace

// The menu and the shortcut both choose the command; the rule is the same
// for either, and it is the window's, not the widget's.
void TestPlatform::menuCommandsTakenOnlyWhileAllEnabled_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("disabled"); // "window", "menu", "command" or nothing
    QTest::addColumn<bool>("taken");
    for (const auto& [name, command] : commands()) {
        // With nothing disabled the command must be taken. Without this row, the three refusals
        // below would also pass if choosing did nothing at all.
        QTest::addRow("%s", qPrintable(name)) << name << QString() << true;
        for (const char* what : {"window", "menu", "command"})
            QTest::addRow("%s, %s disabled", qPrintable(name), what) << name << QString::fromLatin1(what) << false;
    }
}

void TestPlatform::menuCommandsTakenOnlyWhileAllEnabled()
{
    QFETCH(QString, command);
    QFETCH(QString, disabled);
    QFETCH(bool, taken);
    Game g;
    const Command& c = commands().at(command);
    MenuItem& item = c.item(g.window);
    if (disabled == "window")
        g.window.setEnabled(false);
    else if (disabled == "menu")
        item.parent()->setEnabled(false);
    else if (disabled == "command")
        item.setEnabled(false);
    input_gate::choose(item);
    QCOMPARE(c.taken(g), taken);
}

QTEST_APPLESS_MAIN(TestPlatform)
#include "test_platform.moc"
