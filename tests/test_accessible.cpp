#include "game.h"
#include "platform/input_gate.h"

#include "windows/accessible_texts.h"

#include <QTest>

// What a screen reader reads of the windows, through a real turn on virtual
// time: each step is followed by the pass the desktop makes once the events
// are handled.
class TestAccessible : public QObject {
    Q_OBJECT

private slots:
    void aPersonsTurnAsAReaderHearsIt();
    void theKeyboardFrameAndAHintRead();
    void theSetupWindowReadsAsItsSeatLabels();
    void anUnchangedReadingDoesNotReachTheView();
};

namespace {

// The dice, the lamps and the throw as one line, for a compact comparison.
QString tray(const ary& w)
{
    QStringList read;
    for (int n = 1; n <= Module1::dice; ++n)
        read << w.die(n).accessibleName();
    read << w.h(1).accessibleName() << w.roller.accessibleName();
    return read.join(u'|');
}

QString row(const ary& w, int r)
{
    return w.t(r).accessibleName();
}

struct CountingView : ControlView {
    void refresh(Prop changed) override { seen += changed == Prop::Accessible ? 1 : 0; }
    int seen = 0;
};

} // namespace

void TestAccessible::aPersonsTurnAsAReaderHearsIt()
{
    Game g;
    ary& w = g.window;
    // The second seat's name as typed, so the announcement must use it.
    w.newgamex_Click();
    w.setup.Option4.press();
    w.setup.Option2.press();
    w.setup.player_name2.typed(QStringLiteral("Ben <b>"));
    w.setup.Command2.onClick();
    accessible_texts::describe(w);
    QCOMPARE(tray(w), QStringLiteral("Die 1: 1|Die 2: 2|Die 3: 3|Die 4: 4|Die 5: 5|Hold lamp 1: off|"
                                     "THROW DICE: throw 1 of 2"));
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: open"));
    QCOMPARE(w.player_stp.accessibleName(), QStringLiteral("Status: Player vs. Player"));
    QCOMPARE(w.leader.accessibleName(), QStringLiteral("Leading Player: none"));

    g.throwDice({3, 3, 3, 6, 2});
    g.hold({1, 2, 3});
    accessible_texts::describe(w);
    QCOMPARE(tray(w), QStringLiteral("Die 1: 3, held|Die 2: 3, held|Die 3: 3, held|Die 4: 6|Die 5: 2|"
                                     "Hold lamp 1: flashing|THROW DICE: throw 2 of 2"));

    // While the second throw rolls, the button names that throw.
    g.random.faces({6, 6});
    w.roller_Click();
    accessible_texts::describe(w);
    QCOMPARE(w.roller.accessibleName(), QStringLiteral("THROW DICE: throw 2 of 2"));
    g.advance(turn_timing::rollMs);
    accessible_texts::describe(w);
    QCOMPARE(tray(w), QStringLiteral("Die 1: 3|Die 2: 3|Die 3: 3|Die 4: 6|Die 5: 6|Hold lamp 1: off|"
                                     "THROW DICE: throw 1 of 2"));
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: 25, offered, framed"));
    QCOMPARE(row(w, card::threes), QStringLiteral("Threes: 9, offered"));
    QCOMPARE(row(w, card::aces), QStringLiteral("Aces: open"));

    g.pressRow(card::fullHouse);
    accessible_texts::describe(w);
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: 25"));
    QCOMPARE(row(w, card::threes), QStringLiteral("Threes: open"));
    QCOMPARE(row(w, card::lowTotal), QStringLiteral("LOW TOTAL: 25"));
    QCOMPARE(row(w, card::grandTotal), QStringLiteral("OVERALL TOTAL: 25"));

    g.advance(turn_timing::turnChangeMs);
    accessible_texts::describe(w);
    QCOMPARE(w.player_det.accessibleName(), QStringLiteral("Ben <b>'s turn"));
    QCOMPARE(w.leader.accessibleName(), QStringLiteral("Leading Player: Player 1 (25)"));
    QCOMPARE(w.die(1).accessibleName(), QStringLiteral("Die 1: not thrown"));
    QCOMPARE(row(w, card::fullHouse), QStringLiteral("Full House: open"));
}

// The frames and the hint's line are only drawn; a reader must hear them too.
void TestAccessible::theKeyboardFrameAndAHintRead()
{
    Game g;
    ary& w = g.window;
    w.expertTable.load(QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin"));
    g.newGame(false, true);

    // Four sixes: the policy keeps exactly them.
    g.throwDice({6, 6, 2, 6, 6});
    input_gate::choose(w.hintx);
    accessible_texts::describe(w);
    QCOMPARE(tray(w), QStringLiteral("Die 1: 6, keep|Die 2: 6, keep|Die 3: 2|Die 4: 6, keep|Die 5: 6, keep|"
                                     "Hold lamp 1: flashing|THROW DICE: throw 2 of 2"));
    QVERIFY(w.hintText.accessibleName().startsWith(QStringLiteral("Keep the framed dice: expected final score ")));

    input_gate::click(w.die(1));
    accessible_texts::describe(w);
    QCOMPARE(w.die(1).accessibleName(), QStringLiteral("Die 1: 6, held"));

    // The frame starts on the highest offer; the hint moves it to the
    // policy's row, which is not Chance with five sixes on an empty card.
    g.throwDice({6, 6, 6, 6});
    accessible_texts::describe(w);
    QCOMPARE(row(w, card::fiveOfAKind), QStringLiteral("Quintroll (5 of a kind): 50, offered, framed"));
    QCOMPARE(row(w, card::chance), QStringLiteral("Chance: 30, offered"));
    input_gate::key(w, keycodes::up, 0);
    accessible_texts::describe(w);
    QCOMPARE(row(w, card::fiveOfAKind), QStringLiteral("Quintroll (5 of a kind): 50, offered"));
    QCOMPARE(row(w, card::chance), QStringLiteral("Chance: 30, offered, framed"));
    input_gate::choose(w.hintx);
    accessible_texts::describe(w);
    const int hinted = w.framedRow;
    QVERIFY(hinted != card::chance);
    QVERIFY2(row(w, hinted).endsWith(QStringLiteral(", offered, framed")), qPrintable(row(w, hinted)));
    QCOMPARE(row(w, card::chance), QStringLiteral("Chance: 30, offered"));
    QVERIFY(w.hintText.accessibleName().startsWith(QStringLiteral("Take the framed row: expected final score ")));

    input_gate::key(w, keycodes::enter, 0);
    accessible_texts::describe(w);
    QCOMPARE(row(w, hinted), card::captions[std::size_t(hinted)] + QStringLiteral(": 30"));
}

void TestAccessible::theSetupWindowReadsAsItsSeatLabels()
{
    Game g;
    g.window.newgamex_Click();
    accessible_texts::describe(g.window);
    const p_setup& s = g.window.setup;
    QCOMPARE(s.Option4.accessibleName(), QStringLiteral("Player 1: Human"));
    QCOMPARE(s.Option1.accessibleName(), QStringLiteral("Player 1: Computer"));
    QCOMPARE(s.Option2.accessibleName(), QStringLiteral("Player 2: Human"));
    QCOMPARE(s.Option3.accessibleName(), QStringLiteral("Player 2: Computer"));
    QCOMPARE(s.player_name1.accessibleName(), QStringLiteral("Player 1 name"));
    QCOMPARE(s.player_name2.accessibleName(), QStringLiteral("Player 2 name"));
}

void TestAccessible::anUnchangedReadingDoesNotReachTheView()
{
    Game g;
    CountingView view;
    g.window.die(3).attach(&view);
    accessible_texts::describe(g.window);
    accessible_texts::describe(g.window);
    QCOMPARE(view.seen, 1);
    g.window.die(3).setCaption(QStringLiteral("6"));
    accessible_texts::describe(g.window);
    QCOMPARE(view.seen, 2);
    g.window.die(3).attach(nullptr);
}

QTEST_APPLESS_MAIN(TestAccessible)
#include "test_accessible.moc"
