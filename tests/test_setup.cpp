/*
 * Drives the game's New Game menu entry and the player setup window through a Game fixture, with
 * scripted random draws, scripted dialog answers and time moved by hand. Each test builds its own
 * Game, so nothing carries over between tests. The usual path is to choose newgamex, which opens
 * the setup and disables the main window, then to change the seats and leave by Command1 (cancel)
 * or Command2 (continue), and finally to compare captions, timers, dice and state. Draws and
 * answers have to be queued before the action that uses them.
 */
#include "game.h"

#include <QTest>

#include <algorithm>

// New Game and the player setup window.
class TestSetup : public QObject {
    Q_OBJECT

private slots:
    void newGameAsksOnlyWhileAGameRuns();
    void newGameAnsweredNoChangesNothing();
    void newGameAnsweredYesStopsTheRoll();
    void defaultsGivePersonAgainstComputer();
    // Qt Test calls a slot ending in _data before the slot of the same name and runs that test
    // once for each row, so the two names must stay in step.
    void modeCaptions_data();
    void modeCaptions();
    void computerNameDiffersFromTheOtherSeat_data();
    void computerNameDiffersFromTheOtherSeat();
    void backToHumanResetsTheName_data();
    void backToHumanResetsTheName();
    void everyWayOfClosingEnablesTheMainWindow_data();
    void everyWayOfClosingEnablesTheMainWindow();
    void cancelAfterAGameLeavesGameSetup_data();
    void cancelAfterAGameLeavesGameSetup();
};

namespace {

// Compared whole with the text of the box shown, so a change of wording in the program has to be
// made here too.
const QString newGameQuestion =
    QStringLiteral("You are currently playing a game, are you sure you wish to start a new one?");

// Every timer of the main window: running or not, and its interval.
QString timers(const ary& w)
{
    // A timer added to the main window has to be listed here as well, or the tests that compare
    // this text won't notice it left running or changed.
    const std::pair<const char*, const Timer*> all[] = {
        {"Timer1", &w.look().Timer1},         {"start_flash", &w.look().start_flash}, {"p_anim_off", &w.look().p_anim_off},
        {"hold_timer", &w.look().hold_timer}, {"comp_push", &w.look().comp_push},     {"comp_choose", &w.look().comp_choose},
        {"go_next", &w.look().go_next}};
    QStringList parts;
    for (auto [name, timer] : all) {
        const QLatin1String running(timer->enabled() ? "on" : "off");
        parts << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), running).arg(timer->interval());
    }
    // One string for all the timers, so a failed comparison prints the complete picture and not
    // just the first timer that differs.
    return parts.join(QStringLiteral(", "));
}

// Where each die_move control stands, as text, so that two moments can be compared for any
// movement.
QString positions(const ary& w)
{
    QStringList parts;
    for (int n = 1; n <= Module1::dice; ++n)
        parts << QStringLiteral("(%1, %2)").arg(w.look().die_move(n).left()).arg(w.look().die_move(n).top());
    return parts.join(u' ');
}

// Counts over the whole life of the Game and leaves out boxes that are not questions. Callers
// compare with an earlier count or start from a fresh Game.
int questions(const Game& g)
{
    return int(std::count_if(g.dialogs.shown.begin(), g.dialogs.shown.end(),
                             [](const ScriptedDialogs::Box& box) { return box.question; }));
}

// Both seats played by the computer until the game ends.
void playComputersToTheEnd(Game& g)
{
    // Both seats are computers, so moving the clock is enough to play the game through without
    // presses.
    g.newGame(true, true);
    // The limit of 400 steps, 400 seconds of game time, makes a stalled game fail at the check
    // below instead of looping forever.
    for (int second = 0; second < 400 && !g.window.look().state.game_over; ++second)
        g.advance(1000);
    // A failed QVERIFY returns from this helper only, and the calling test carries on. The caller
    // therefore checks game_over again.
    QVERIFY(g.window.look().state.game_over);
}

} // namespace

void TestSetup::newGameAsksOnlyWhileAGameRuns()
{
    Game g;
    g.choose(g.window.newgamex); // at start
    QCOMPARE(questions(g), 0);
    QVERIFY(g.window.setup.loaded());
    QVERIFY(!g.window.enabled());

    g.window.setup.Command1_Click();
    g.choose(g.window.newgamex); // after Cancel
    QCOMPARE(questions(g), 0);

    // The setup is open again from the choice after Cancel, so this Continue starts a game with
    // the default seats.
    g.window.setup.Command2_Click();
    g.choose(g.window.newgamex); // a game runs; the answer is No
    // The list also covers the two earlier choices, so a size of 1 shows that this last one alone
    // brought up a box.
    QCOMPARE(g.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(g.dialogs.shown[0].title, QStringLiteral("New Game"));
    QCOMPARE(g.dialogs.shown[0].text, newGameQuestion);
    QVERIFY(g.dialogs.shown[0].question);
}

void TestSetup::newGameAnsweredNoChangesNothing()
{
    Game g;
    g.newGame();
    g.throwDice({1, 2, 3, 4, 5});
    g.hold({2, 4});
    // Dice 2 and 4 are held, so three faces are enough for the dice that roll.
    g.random.faces({6, 6, 6});
    g.click(g.window.look().roller);
    // Stops partway through the roll, so the snapshot holds running timers and dice in motion and
    // not just a board at rest.
    g.advance(500);
    ary& w = g.window;
    const QString before[] = {timers(w), positions(w), g.faces(), g.column(), w.look().throw_.caption(),
                              w.look().player_stp.caption()};

    // No answer is queued here, which counts as No.
    g.choose(g.window.newgamex);
    QCOMPARE(g.dialogs.shown.size(), std::size_t(1));
    const QString after[] = {timers(w), positions(w), g.faces(), g.column(), w.look().throw_.caption(),
                             w.look().player_stp.caption()};
    for (std::size_t i = 0; i < std::size(before); ++i)
        QCOMPARE(after[i], before[i]);
    QVERIFY(!w.setup.loaded());
    QVERIFY(w.enabled());
    QVERIFY(!w.look().Picture2.visible());
    QVERIFY(w.look().state.game_running);

    // The roll goes on to its end as if never interrupted: held dice keep 2 and 4 and the other
    // three take the scripted sixes, giving 62646.
    g.advance(750);
    QCOMPARE(g.faces(), QStringLiteral("62646"));
}

void TestSetup::newGameAnsweredYesStopsTheRoll()
{
    Game g;
    g.newGame(false, true);
    g.throwDice({6, 5, 4, 3, 2});
    g.throwDice({6, 5, 4, 3, 2});
    g.pressRow(6);
    // The announcement closes 3000 ms after the press and the computer throws
    // 500 ms later; its second throw starts 2750 ms after that.
    g.advance(3500 + 2750 + 500);
    ary& w = g.window;
    // Confirms the moment before interrupting it: 500 ms into the computer's second throw is two
    // ticks of the 250 ms Timer1. Without this, a change in pacing could let the test pass with no
    // roll to stop.
    QVERIFY(w.look().Timer1.enabled());
    QCOMPARE(w.look().state.throw_count, short(2));
    QCOMPARE(w.look().state.roll_ticks, short(2));
    // Has to be queued before the choice, because the question is answered while the menu choice
    // is being handled.
    g.dialogs.answers.push_back(true);
    input_gate::choose(w.newgamex);

    // All the timers must be off, since one left running would act on the cleared board. The
    // intervals are checked too, so a new game starts with the usual pacing.
    QCOMPARE(timers(w), QStringLiteral("Timer1 off 250, start_flash off 500, p_anim_off off 2000, "
                                       "hold_timer off 350, comp_push off 1500, comp_choose off 1500, "
                                       "go_next off 1000"));
    QCOMPARE(w.look().state.roll_ticks, short(0));
    QCOMPARE(w.look().state.throw_count, short(0));
    QVERIFY(!w.look().state.hold_enabled);
    QVERIFY(!w.look().state.game_running);
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("1"));
    QCOMPARE(w.look().leader.caption(), QStringLiteral("-"));
    QCOMPARE(w.look().player_det.caption(), QString());
    QCOMPARE(w.look().player_stp.caption(), QStringLiteral("Game Setup"));
    QVERIFY(w.look().Picture2.visible());
    QVERIFY(!w.look().player_anim.visible());
    QCOMPARE(w.look().player_anim.pictureFile(), QString());
    QCOMPARE(g.column(), QStringLiteral("||||||||||||||||||"));
    for (int r = 1; r <= Module1::rows; ++r)
        QCOMPARE(w.look().t(r).backColor(), colors::white);
    for (int n = 1; n <= Module1::dice; ++n) {
        QCOMPARE(w.look().h(n).backColor(), colors::darkGrey);
        QVERIFY(!w.look().die(n).enabled());
    }
    QVERIFY(!w.enabled());
    QVERIFY(w.setup.loaded());

    // Taken wherever the stopped roll left the dice. Two seconds later they must be in the same
    // place, which shows that nothing still moves them behind the setup window.
    const QString home = positions(w);
    g.advance(2000);
    QCOMPARE(positions(w), home);
    w.setup.Command2_Click();
    // Continue, not the question, puts the dice back: faces 1 to 5 at fixed starting places,
    // whatever the abandoned roll had reached.
    QCOMPARE(g.faces(), QStringLiteral("12345"));
    QCOMPARE(positions(w), QStringLiteral("(1680, 1200) (2880, 1200) (960, 2280) (2160, 2640) (3360, 2400)"));
    for (int n = 1; n <= Module1::dice; ++n) {
        QCOMPARE(w.look().die_move(n).pictureFile(), QStringLiteral("gfx\\1.gif"));
        QVERIFY(w.look().die_move(n).visible());
        QCOMPARE(w.look().die(n).backColor(), colors::white);
    }

    // The next throw animates from its first tick.
    input_gate::pressOn(w.look().roller, 1, 1, 1, 0);
    g.advance(250);
    // Die 1 starts at 1680 and has moved 50 to the left after one 250 ms tick. A tick count left
    // over from the stopped roll would break this.
    QCOMPARE(w.look().die_move(1).left(), 1630.0);
}

void TestSetup::defaultsGivePersonAgainstComputer()
{
    Game g;
    ary& w = g.window;
    p_setup& s = w.setup;
    // Queued before the window opens, because opening it already draws a name for seat 2. Entry 4
    // of 10 is Tavish.
    g.random.entries({4}, 10);
    const int reseeds = g.random.reseeds;
    input_gate::choose(w.newgamex);
    // Opening the setup reseeds the random source exactly once.
    QCOMPARE(g.random.reseeds, reseeds + 1);
    QVERIFY(s.Option4.value() && !s.Option1.value());
    QVERIFY(s.Option3.value() && !s.Option2.value());
    QCOMPARE(s.player_name1.text(), QStringLiteral("Player 1"));
    QVERIFY(s.player_name1.enabled());
    QCOMPARE(s.player_name2.text(), QStringLiteral("Tavish"));
    QVERIFY(!s.player_name2.enabled());

    s.Command2.onClick();
    QCOMPARE(w.look().player_stp.caption(), QStringLiteral("Player vs. Comp"));
    // Seats count from 1 in player_names and is_computer.
    QCOMPARE(w.look().state.player_names[1], QStringLiteral("Player 1"));
    QCOMPARE(w.look().state.player_names[2], QStringLiteral("Tavish"));
    QCOMPARE(w.look().player_name.caption(), QStringLiteral("Player 1"));
    QCOMPARE(w.look().player_nameA.caption(), QStringLiteral("Player 1"));
    QVERIFY(!w.look().state.is_computer[1]);
    QVERIFY(w.look().state.is_computer[2]);
    QCOMPARE(w.look().state.current_player, short(1));
    QVERIFY(w.look().state.game_running);
    QVERIFY(!w.look().state.game_over);
    QVERIFY(!w.look().Picture2.visible());
    QCOMPARE(g.column(), QStringLiteral("||||||||||||||||||"));
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(w.look().die(n).enabled());
    QVERIFY(w.look().roller.enabled());
    QVERIFY(!w.look().comp_push.enabled());
    // The roller flashes for the person to move: start_flash ticks every 500 ms, so the colour is
    // pink after the first tick and white again after the second.
    g.advance(500);
    QCOMPARE(w.look().roller.backColor(), colors::pink);
    g.advance(500);
    QCOMPARE(w.look().roller.backColor(), colors::white);
}

void TestSetup::modeCaptions_data()
{
    QTest::addColumn<bool>("seat1Computer");
    QTest::addColumn<bool>("seat2Computer");
    QTest::addColumn<QString>("caption");
    QTest::newRow("computer, computer") << true << true << QStringLiteral("Comp vs. Comp");
    QTest::newRow("person, computer") << false << true << QStringLiteral("Player vs. Comp");
    QTest::newRow("computer, person") << true << false << QStringLiteral("Comp vs. Player");
    QTest::newRow("person, person") << false << false << QStringLiteral("Player vs. Player");
}

void TestSetup::modeCaptions()
{
    QFETCH(bool, seat1Computer);
    QFETCH(bool, seat2Computer);
    QFETCH(QString, caption);
    Game g;
    // The caption names seat 1 first, so the two mixed rows would catch swapped seats.
    g.newGame(seat1Computer, seat2Computer);
    QCOMPARE(g.window.look().player_stp.caption(), caption);
    QCOMPARE(g.window.look().state.is_computer[1], seat1Computer);
    QCOMPARE(g.window.look().state.is_computer[2], seat2Computer);
}

void TestSetup::computerNameDiffersFromTheOtherSeat_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("name");
    // Draw 3 is Wim, which the other seat already has, so it is thrown away and draw 7 gives Nell.
    QTest::newRow("seat 1 draws the other's name first") << 1 << QStringLiteral("Wim") << QList<int>{3, 7}
                                                         << QStringLiteral("Nell");
    // Draw 8 is Greta both times and is refused twice before draw 1 gives Brom, so the name is
    // drawn again as often as needed and not just once.
    QTest::newRow("seat 2 draws it twice") << 2 << QStringLiteral("Greta") << QList<int>{8, 8, 1}
                                            << QStringLiteral("Brom");
    // Entry 10 of 10, the upper end of the range, can be drawn too.
    QTest::newRow("seat 2, last entry") << 2 << QStringLiteral("Mira") << QList<int>{10}
                                        << QStringLiteral("Solene");
    // The comparison is exact: "wim" does not clash with "Wim", so the first draw stands.
    QTest::newRow("letter case counts, seat 1") << 1 << QStringLiteral("wim") << QList<int>{3}
                                                << QStringLiteral("Wim");
    QTest::newRow("letter case counts, seat 2") << 2 << QStringLiteral("mira") << QList<int>{9}
                                                << QStringLiteral("Mira");
}

void TestSetup::computerNameDiffersFromTheOtherSeat()
{
    QFETCH(int, seat);
    QFETCH(QString, other);
    QFETCH(QList<int>, draws);
    QFETCH(QString, name);
    Game g;
    p_setup& s = g.window.setup;
    g.choose(g.window.newgamex);
    s.Option2.press(); // both seats start as persons, so each text is the test's
    (seat == 1 ? s.player_name2 : s.player_name1).typed(other);

    // Queued only after the window is open, as opening it draws a name for seat 2 and would use up
    // the first entry.
    for (int n : draws)
        g.random.entries({n}, 10);
    const int reseeds = g.random.reseeds;
    (seat == 1 ? s.Option1 : s.Option3).press();
    TextBox& drawn = seat == 1 ? s.player_name1 : s.player_name2;
    QCOMPARE(drawn.text(), name);
    QVERIFY(!drawn.enabled());
    // Every scripted draw was used, so the refused names were really drawn and passed over.
    QVERIFY(g.random.draws.empty());
    // One reseed for the press, however many draws it took.
    QCOMPARE(g.random.reseeds, reseeds + 1);
}

void TestSetup::backToHumanResetsTheName_data()
{
    QTest::addColumn<int>("seat");
    QTest::newRow("seat 1") << 1;
    QTest::newRow("seat 2") << 2;
}

void TestSetup::backToHumanResetsTheName()
{
    QFETCH(int, seat);
    Game g;
    p_setup& s = g.window.setup;
    g.choose(g.window.newgamex);
    OptionButton& computer = seat == 1 ? s.Option1 : s.Option3;
    OptionButton& human = seat == 1 ? s.Option4 : s.Option2;
    TextBox& name = seat == 1 ? s.player_name1 : s.player_name2;

    g.random.entries({5}, 10);
    computer.press();
    QCOMPARE(name.text(), QStringLiteral("Ferris"));
    human.press();
    // The drawn name is dropped for the seat's default, and the box can be typed in again.
    QCOMPARE(name.text(), QStringLiteral("Player %1").arg(seat));
    QVERIFY(name.enabled());
    QVERIFY(human.value() && !computer.value());

    // A different entry from the first time, so a name remembered from the earlier press would
    // show up as Ferris instead of Isolde.
    g.random.entries({6}, 10);
    computer.press();
    QCOMPARE(name.text(), QStringLiteral("Isolde"));
    QVERIFY(!name.enabled());
}

void TestSetup::everyWayOfClosingEnablesTheMainWindow_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("starts");
    QTest::newRow("Cancel") << 0 << false;
    QTest::newRow("close box") << 1 << false;
    QTest::newRow("Continue") << 2 << true;
}

void TestSetup::everyWayOfClosingEnablesTheMainWindow()
{
    QFETCH(int, way);
    QFETCH(bool, starts);
    Game g;
    p_setup& s = g.window.setup;
    g.choose(g.window.newgamex);
    QVERIFY(!g.window.enabled());
    switch (way) {
    case 0:
        s.Command1.onClick();
        break;
    case 1:
        // The close box has to act like Cancel. If it left the main window disabled, the player
        // could not go on.
        s.closeBox();
        break;
    default:
        s.Command2.onClick();
    }
    QVERIFY(!s.loaded());
    QVERIFY(g.window.enabled());
    QCOMPARE(g.window.look().state.game_running, starts);
    // The panel covers the board exactly when no game was started.
    QCOMPARE(g.window.look().Picture2.visible(), !starts);
    QCOMPARE(g.window.look().player_stp.caption() == QStringLiteral("Game Setup"), !starts);
}

void TestSetup::cancelAfterAGameLeavesGameSetup_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("finished") << true;
    QTest::newRow("abandoned") << false;
}

void TestSetup::cancelAfterAGameLeavesGameSetup()
{
    QFETCH(bool, finished);
    Game g;
    ary& w = g.window;
    if (finished) {
        playComputersToTheEnd(g);
        // Repeats the helper's check because a failure there does not end this test.
        QVERIFY(w.look().state.game_over);
        QVERIFY(w.look().player_det.caption().startsWith(QStringLiteral("Congratulations ")));
    } else {
        g.newGame();
        g.throwDice({1, 2, 3, 4, 5});
        // An abandoned game is still running, so New Game will ask and needs a Yes to reach the
        // setup. A finished one goes there directly.
        g.dialogs.answers.push_back(true);
    }
    // Counted just before the choice, so questions from earlier in the test don't matter.
    const int asked = questions(g);
    input_gate::choose(w.newgamex);
    QCOMPARE(questions(g), asked + (finished ? 0 : 1));
    // The old game is already cleared when the setup opens, so Cancel does not bring it back.
    w.setup.Command1_Click();

    QCOMPARE(w.look().player_stp.caption(), QStringLiteral("Game Setup"));
    QCOMPARE(w.look().player_det.caption(), QString());
    QCOMPARE(w.look().leader.caption(), QStringLiteral("-"));
    QVERIFY(w.look().Picture2.visible());
    QVERIFY(!w.look().player_anim.visible());
    QCOMPARE(g.column(), QStringLiteral("||||||||||||||||||"));
    QVERIFY(!w.look().state.game_running);
    QVERIFY(w.enabled());
    // After Cancel no game is running in either case, so choosing New Game again adds no question.
    input_gate::choose(w.newgamex);
    QCOMPARE(questions(g), asked + (finished ? 0 : 1));
}

// Runs the tests without an application object or event loop. The game's timers move only through
// g.advance, so none is needed.
QTEST_APPLESS_MAIN(TestSetup)
#include "test_setup.moc"
