#include "game.h"
#include "platform/input_gate.h"

#include "windows/narration.h"
#include "windows/score_sheet.h"

#include <QTest>

// What a screen reader reads of the windows, through a real turn on virtual
// time: each step is followed by the pass the desktop makes once the events
// are handled.
class TestAccessible : public QObject {
    Q_OBJECT

private slots:
    void aPersonsTurnAsAReaderHearsIt();
    void theKeyboardFrameAndAHintRead();
    void theSetupWindowReadsAsItsSeatGroups();
    void theStandingsAreSaidOnRequest();
    void anUnchangedReadingDoesNotReachTheView();
    void aTurnIsAnnouncedAndTheFocusFollowsIt();
    void aCommitSaysTheBonusItWins();
    void theFocusGoesWhereThePlayerActsOnceAWindowCloses();
    void theFrameFollowsTheFocusOverTheRows();
    void aHintAndTheEndAreAnnounced();
};

namespace {

// The dice, the lamps and the throw as one line, for a compact comparison.
QString tray(const ary& w)
{
    QStringList read;
    for (int n = 1; n <= Module1::dice; ++n)
        read << w.look().die(n).accessibleName();
    read << w.look().h(1).accessibleName() << w.look().roller.accessibleName();
    return read.join(u'|');
}

QString row(const ary& w, int r)
{
    return w.look().t(r).accessibleName();
}

struct CountingView : ControlView {
    void refresh(Prop changed) override { seen += changed == Prop::Accessible ? 1 : 0; }
    int seen = 0;
};

// What the main window announced, in order, as a reader hears it; the
// reader's pass runs after every tick and after every action a test takes.
struct Listener : ControlView {
    Listener(ary& window, ManualClock& c) : w(window), clock(c), narration(window.look().state)
    {
        w.events.add(narration);
        w.attach(this);
        clock.afterTick = [this] { narration.follow(w.readerScreen); };
    }
    ~Listener() override
    {
        w.attach(nullptr);
        w.events.remove(narration);
        clock.afterTick = nullptr;
    }
    void refresh(Prop changed) override
    {
        if (changed == Prop::Announced)
            heard << w.announcement();
    }
    template <class Action>
    void act(Action action)
    {
        action();
        narration.follow(w.readerScreen);
    }
    QStringList take() { return std::exchange(heard, {}); }

    ary& w;
    ManualClock& clock;
    Narration narration;
    QStringList heard;
};

void startPersonAgainstComputer(Game& g, Listener& reader)
{
    reader.act([&g] {
        g.choose(g.window.newgamex);
        g.window.setup.Option4.press();
        g.window.setup.Option3.press();
        g.window.setup.player_name1.typed(QStringLiteral("Ann"));
        g.window.setup.Command2.onClick();
    });
}

} // namespace

void TestAccessible::aPersonsTurnAsAReaderHearsIt()
{
    Game g;
    ary& w = g.window;
    // The second seat's name as typed, so the announcement must use it.
    input_gate::choose(w.newgamex);
    w.setup.Option4.press();
    w.setup.Option2.press();
    w.setup.player_name2.typed(QStringLiteral("Ben <b>"));
    w.setup.Command2.onClick();
    w.describeForReader();
    QCOMPARE(tray(w), QStringLiteral("Die 1: 1|Die 2: 2|Die 3: 3|Die 4: 4|Die 5: 5|Hold lamp 1: off|"
                                     "THROW DICE: throw 1 of 2"));
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: open"));
    QCOMPARE(w.look().player_stp.accessibleName(), QStringLiteral("Status: Player vs. Player"));
    QCOMPARE(w.look().leader.accessibleName(), QStringLiteral("Leading Player: none"));

    g.throwDice({3, 3, 3, 6, 2});
    g.hold({1, 2, 3});
    w.describeForReader();
    QCOMPARE(tray(w), QStringLiteral("Die 1: 3, held|Die 2: 3, held|Die 3: 3, held|Die 4: 6|Die 5: 2|"
                                     "Hold lamp 1: flashing|THROW DICE: throw 2 of 2"));

    // While the second throw rolls, the button names that throw.
    g.random.faces({6, 6});
    input_gate::pressOn(w.look().roller, 1, 1, 1, 0);
    w.describeForReader();
    QCOMPARE(w.look().roller.accessibleName(), QStringLiteral("THROW DICE: throw 2 of 2"));
    g.advance(turn_timing::rollMs);
    w.describeForReader();
    QCOMPARE(tray(w), QStringLiteral("Die 1: 3|Die 2: 3|Die 3: 3|Die 4: 6|Die 5: 6|Hold lamp 1: off|"
                                     "THROW DICE: throw 1 of 2"));
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: 25, offered, framed"));
    QCOMPARE(row(w, card::threes), QStringLiteral("Threes: 9, offered"));
    QCOMPARE(row(w, card::aces), QStringLiteral("Aces: open"));

    g.pressRow(card::fullHouse);
    w.describeForReader();
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: 25"));
    QCOMPARE(row(w, card::threes), QStringLiteral("Threes: open"));
    QCOMPARE(row(w, card::lowTotal), QStringLiteral("LOW TOTAL: 25"));
    QCOMPARE(row(w, card::grandTotal), QStringLiteral("OVERALL TOTAL: 25"));

    g.advance(turn_timing::turnChangeMs);
    w.describeForReader();
    QCOMPARE(w.look().player_det.accessibleName(), QStringLiteral("Ben <b>'s turn"));
    QCOMPARE(w.look().leader.accessibleName(), QStringLiteral("Leading Player: Player 1 (25)"));
    QCOMPARE(w.look().die(1).accessibleName(), QStringLiteral("Die 1: not thrown"));
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: open"));
}

// The frames and the hint's line are only drawn; a reader must hear them too.
void TestAccessible::theKeyboardFrameAndAHintRead()
{
    Game g;
    ary& w = g.window;
    w.expertTable.load(QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin"));
    w.expertTable.wait();
    g.newGame(false, true);

    // Four sixes: the policy keeps exactly them.
    g.throwDice({6, 6, 2, 6, 6});
    input_gate::choose(w.hintx);
    w.describeForReader();
    QCOMPARE(tray(w), QStringLiteral("Die 1: 6, keep|Die 2: 6, keep|Die 3: 2|Die 4: 6, keep|Die 5: 6, keep|"
                                     "Hold lamp 1: flashing|THROW DICE: throw 2 of 2"));
    // The line shows what the frames mean; a reader hears the dice named.
    QVERIFY(w.look().hintText.caption().startsWith(QStringLiteral("Keep the framed dice: expected final score ")));
    QVERIFY2(w.look().hintText.accessibleName().startsWith(
                 QStringLiteral("Keep die 1 (6), die 2 (6), die 4 (6) and die 5 (6): expected final score ")),
             qPrintable(w.look().hintText.accessibleName()));

    input_gate::click(w.setUp().control(w.look().die(1)));
    w.describeForReader();
    QCOMPARE(w.look().die(1).accessibleName(), QStringLiteral("Die 1: 6, held"));

    // The frame starts on the highest offer; the hint moves it to the
    // policy's row, which is not Chance with five sixes on an empty card.
    g.throwDice({6, 6, 6, 6});
    w.describeForReader();
    QCOMPARE(row(w, card::fiveOfAKind), QStringLiteral("Quintroll (5 of a kind): 50, offered, framed"));
    QCOMPARE(row(w, card::chance), QStringLiteral("Chance: 30, offered"));
    input_gate::key(w, keycodes::up, 0);
    w.describeForReader();
    QCOMPARE(row(w, card::fiveOfAKind), QStringLiteral("Quintroll (5 of a kind): 50, offered"));
    QCOMPARE(row(w, card::chance), QStringLiteral("Chance: 30, offered, framed"));
    input_gate::choose(w.hintx);
    w.describeForReader();
    const int hinted = w.look().framedRow;
    QVERIFY(hinted != card::chance);
    QVERIFY2(row(w, hinted).endsWith(QStringLiteral(", offered, framed")), qPrintable(row(w, hinted)));
    QCOMPARE(row(w, card::chance), QStringLiteral("Chance: 30, offered"));
    QVERIFY(w.look().hintText.accessibleName().startsWith(QStringLiteral("Take the framed row: expected final score ")));

    input_gate::key(w, keycodes::enter, 0);
    w.describeForReader();
    QCOMPARE(row(w, hinted), card::captions[std::size_t(hinted)] + QStringLiteral(": 30"));
}

void TestAccessible::theSetupWindowReadsAsItsSeatGroups()
{
    Game g;
    g.choose(g.window.newgamex);
    g.window.describeForReader();
    const p_setup& s = g.window.setup;
    QCOMPARE(s.Picture1.accessibleName(), QStringLiteral("Player 1"));
    QCOMPARE(s.Label2.accessibleName(), QStringLiteral("Player 1"));
    QCOMPARE(s.Option4.accessibleName(), QStringLiteral("Human"));
    QCOMPARE(s.Option1.accessibleName(), QStringLiteral("Computer"));
    QCOMPARE(s.player_name1.accessibleName(), QStringLiteral("Player 1 name"));
    QCOMPARE(s.Picture2.accessibleName(), QStringLiteral("Player 2"));
    QCOMPARE(s.Option2.accessibleName(), QStringLiteral("Human"));
    // A computer seat's name box is disabled and skipped by Tab: its option
    // says the name it drew.
    QVERIFY(!s.player_name2.text().isEmpty());
    QCOMPARE(s.Option3.accessibleName(), QStringLiteral("Computer: ") + s.player_name2.text());
    QCOMPARE(s.player_name2.accessibleName(), QStringLiteral("Player 2 name"));
    g.window.setup.Option2.press();
    g.window.describeForReader();
    QCOMPARE(s.Option3.accessibleName(), QStringLiteral("Computer"));
}

// File > Standings says what a sighted player reads off the window.
void TestAccessible::theStandingsAreSaidOnRequest()
{
    Game g;
    ary& w = g.window;
    auto standings = [&w] {
        input_gate::choose(w.standingsx);
        return w.announcement();
    };
    QCOMPARE(standings(), QStringLiteral("No game in play."));
    g.newGame();
    QCOMPARE(standings(), QStringLiteral("Round 1 of 13. Player 1 0, Player 2 0. Level."));
    g.personTurn({3, 3, 3, 6, 6}, {}, {3, 3, 3, 6, 6}, card::fullHouse);
    QCOMPARE(standings(), QStringLiteral("Round 1 of 13. Player 1 25, Player 2 0. Player 1 leads."));
    g.advance(turn_timing::turnChangeMs + turn_timing::announcementMs + turn_timing::handOverMs);
    g.personTurn({1, 2, 3, 4, 5}, {}, {1, 2, 3, 4, 5}, card::highStraight);
    g.advance(turn_timing::turnChangeMs + turn_timing::announcementMs);
    QCOMPARE(standings(), QStringLiteral("Round 2 of 13. Player 1 25, Player 2 40. Player 2 leads."));
}

void TestAccessible::anUnchangedReadingDoesNotReachTheView()
{
    Game g;
    CountingView view;
    g.window.setUp().control(g.window.look().die(3)).attach(&view);
    g.window.describeForReader();
    const int first = view.seen; // the name, the toggle's role and its use
    g.window.describeForReader();
    QCOMPARE(view.seen, first);
    g.window.setUp().state.dice_values[3] = 6;
    g.window.setUp().show();
    g.window.describeForReader();
    QCOMPARE(view.seen, first + 1);
    g.window.setUp().control(g.window.look().die(3)).attach(nullptr);
}

// One person's turn and the computer's after it, by what is announced and
// where the focus goes, with no move of the person's own.
void TestAccessible::aTurnIsAnnouncedAndTheFocusFollowsIt()
{
    Game g;
    ary& w = g.window;
    Listener reader(w, g.clock);
    startPersonAgainstComputer(g, reader);
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Ann's turn")});
    g.advance(turn_timing::announcementMs + turn_timing::handOverMs);
    QCOMPARE(w.focused(), &w.look().roller);

    g.throwDice({5, 5, 2, 6, 1});
    QCOMPARE(reader.take(), QStringList{QStringLiteral("5 5 2 6 1")});
    QCOMPARE(w.focused(), &w.look().die(1));
    reader.act([&g] { g.hold({1, 2}); });
    reader.act([&g] { g.hold({2}); });
    reader.act([&g] { g.hold({2}); });
    QCOMPARE(reader.take(), (QStringList{QStringLiteral("Die 1: 5, held. Die 2: 5, held"),
                                         QStringLiteral("Die 2: 5, not held"), QStringLiteral("Die 2: 5, held")}));

    g.throwDice({3, 3, 3});
    QCOMPARE(reader.take(), QStringList{QStringLiteral("5 5 3 3 3. Offers: Full House 25, Three of a Kind 19, "
                                                       "Chance 19, 2 more")});
    QCOMPARE(w.focused(), &w.look().t(card::fullHouse));
    reader.act([&w] { input_gate::key(w, keycodes::down, 0); });
    QCOMPARE(w.focused(), &w.look().t(card::lowStraight));
    QVERIFY(reader.take().isEmpty());
    reader.act([&w] { input_gate::key(w, keycodes::up, 0); });
    reader.act([&w] { input_gate::key(w, keycodes::enter, 0); });
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Full House 25 total 25")});

    // The computer's turn as a few short phrases: whose turn, the dice it
    // keeps of its first throw, the dice its last throw threw (each face
    // said once), its row and total; then the focus is back on THROW DICE
    // for the person.
    g.random.faces({6, 6, 2, 3, 4, 6, 6, 6});
    g.advance(20000);
    const QString name = w.look().state.player_names[2];
    QCOMPARE(reader.take(), (QStringList{name + QStringLiteral("'s turn"), QStringLiteral("Keeps 6 6"),
                                         QStringLiteral("6 6 6"), QStringLiteral("Quintroll (5 of a kind) 50 total 50"),
                                         QStringLiteral("Ann's turn")}));
    QCOMPARE(w.focused(), &w.look().roller);
}

// The row that wins the bonus says so; a few offers are read whole.
void TestAccessible::aCommitSaysTheBonusItWins()
{
    Game g;
    ary& w = g.window;
    Listener reader(w, g.clock);
    g.newGame();
    g.lockRow(card::aces, QStringLiteral(" 3"));
    g.lockRow(card::twos, QStringLiteral(" 6"));
    g.lockRow(card::threes, QStringLiteral(" 9"));
    g.lockRow(card::fours, QStringLiteral("12"));
    g.lockRow(card::fives, QStringLiteral("15"));
    for (int r : {card::fullHouse, card::lowStraight, card::highStraight, card::threeOfAKind, card::fourOfAKind,
                  card::fiveOfAKind})
        g.lockRow(r, QStringLiteral("0"));
    g.throwDice({6, 6, 6, 1, 2});
    g.hold({1, 2, 3, 4, 5});
    reader.take();
    g.throwDice({});
    QCOMPARE(reader.take().last(), QStringLiteral("6 6 6 1 2. Offers: Chance 21, Sixes 18"));
    reader.act([&g] { g.pressRow(card::sixes); });
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Sixes 18 bonus 35 total 98")});
}

// About, the Score Sheet, setup and the end box give the focus back where
// the person acts next, never to a control the panel hides.
void TestAccessible::theFocusGoesWhereThePlayerActsOnceAWindowCloses()
{
    Game g;
    ary& w = g.window;
    w.show();
    g.newGame();
    QVERIFY2(w.focused() == &w.look().roller, "setup gave the focus to THROW DICE");
    auto afterAbout = [&w] {
        w.setUp().control(w.look().die(3)).setFocus();
        input_gate::choose(w.aboutx);
        w.about.cmdOK_Click();
        return w.focused();
    };
    auto afterSheet = [&w] {
        w.setUp().control(w.look().die(3)).setFocus();
        input_gate::choose(w.sheetx);
        w.sheet.closeBox();
        return w.focused();
    };
    QCOMPARE(afterAbout(), &w.look().roller);
    g.throwDice({2, 2, 4, 5, 6});
    QCOMPARE(afterSheet(), &w.look().roller);
    g.throwDice({2, 2, 4, 5, 6});
    QCOMPARE(w.look().framedRow, card::chance);
    QCOMPARE(afterAbout(), &w.look().t(card::chance));
    QCOMPARE(afterSheet(), &w.look().t(card::chance));

    // The end box: the board lies under the panel, the focus in the play area.
    QStringList lastRowOpen(Module1::rows, QStringLiteral("0"));
    lastRowOpen[card::chance - 1].clear();
    g.storeColumn(1, lastRowOpen);
    g.storeColumn(2, QStringList(Module1::rows, QStringLiteral("0")));
    w.setUp().control(w.look().t(card::chance)).setFocus();
    g.pressRow(card::chance);
    g.advance(turn_timing::turnChangeMs);
    QCOMPARE(w.look().state.phase, Module1::Phase::over);
    QCOMPARE(w.focused(), nullptr);
}

// A reader's Tab moves the focus over the rows; the frame, and so Enter,
// goes with it.
void TestAccessible::theFrameFollowsTheFocusOverTheRows()
{
    Game g;
    ary& w = g.window;
    Listener reader(w, g.clock);
    g.newGame();
    g.lockRow(card::aces, QStringLiteral(" 3"));
    reader.act([] {});
    g.throwDice({2, 2, 2, 2, 5});
    g.hold({1, 2, 3, 4, 5});
    g.throwDice({});
    QCOMPARE(w.focused(), &w.look().t(card::threeOfAKind));
    // A row scored in an earlier turn takes no frame.
    reader.act([&w] { w.look().t(card::aces).focusTaken(); });
    QCOMPARE(w.look().framedRow, card::threeOfAKind);
    reader.act([&w] { w.look().t(card::twos).focusTaken(); });
    QCOMPARE(w.look().framedRow, card::twos);
    QCOMPARE(w.focused(), &w.look().t(card::twos));
    reader.act([&w] { input_gate::key(w, keycodes::enter, 0); });
    QCOMPARE(w.look().t(card::twos).caption(), QStringLiteral(" 8"));
}

void TestAccessible::aHintAndTheEndAreAnnounced()
{
    Game g;
    ary& w = g.window;
    w.expertTable.load(QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin"));
    w.expertTable.wait();
    Listener reader(w, g.clock);
    g.newGame();
    g.throwDice({6, 6, 2, 6, 6});
    reader.take();
    reader.act([&w] { input_gate::choose(w.hintx); });
    // The hint, and its table's best three choices and the rank of the player's.
    const QStringList hint = reader.take();
    QCOMPARE(hint.size(), 2);
    QCOMPARE(hint.filter(QStringLiteral("Keep die 1 (6), die 2 (6), die 4 (6) and die 5 (6): expected final score "))
                 .size(),
             1);
    const QStringList ranked = hint.filter(QStringLiteral("Best: Keep 6 6 6 6, "));
    QCOMPARE(ranked.size(), 1);
    QCOMPARE(ranked.first(), QStringLiteral("Best: Keep 6 6 6 6, 214.0; Keep 2 6 6 6 6, 210.0; Keep 6 6 6, 198.2. "
                                            "Your choice: 8th of 10, \u221228.61."));

    // The last row of the second seat ends the game.
    const QStringList full{QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                           QStringLiteral(" 5"), QString(), QStringLiteral("15"), QStringLiteral("0"),
                           QStringLiteral("15"), QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40"),
                           QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("50"),
                           QStringLiteral("15"), QStringLiteral("205"), QStringLiteral("220")};
    g.storeColumn(1, full);
    g.storeColumn(2, full);
    w.setUp().state.current_player = 2;
    g.storeColumn(2, full);
    g.throwDice({6, 6, 6, 6, 6});
    g.throwDice({});
    reader.take();
    reader.act([&g] { g.pressRow(card::sixes); });
    g.advance(turn_timing::turnChangeMs);
    const QStringList end = reader.take();
    QVERIFY2(end.last().startsWith(QStringLiteral("Congratulations ")), qPrintable(end.join(u'|')));
    QVERIFY2(end.last().contains(QStringLiteral("End scores: Player 1 220, ")), qPrintable(end.last()));
}

QTEST_APPLESS_MAIN(TestAccessible)
#include "test_accessible.moc"
