#include "game.h"
#include "platform/input_gate.h"
#include "snapshot.h"

#include "rules/card.h"

#include <QTest>

// Keyboard play on the main window: each key acts as the click it stands
// for, through the same handlers and only where that click would be taken.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void wholeTurnByKeys();
    void keysOutsideAPersonsPhase_data();
    void keysOutsideAPersonsPhase();
    void rowFrameMovesOverOpenRows();
    void enterScoresTheFocusedRow_data();
    void enterScoresTheFocusedRow();
    void modifiedKeysAreLeftToTheMenus();
    void newGameStopsThrowDice();
};

namespace {

constexpr int digit(int n)
{
    return keycodes::digit0 + n;
}

void key(Game& g, int code, int shift = 0)
{
    input_gate::key(g.window, code, shift);
}

void everyKey(Game& g)
{
    for (int n = 0; n <= 9; ++n)
        key(g, digit(n));
    for (int code : {keycodes::space, keycodes::up, keycodes::down, keycodes::enter})
        key(g, code);
}

bool held(const Game& g, int n)
{
    return g.window.look().die(n).backColor() == colors::red;
}

} // namespace

// Space, 1 and 3, Space, Down, Enter: 3 5 3 6 1 keeps its threes and lands
// on 3 3 3 3 6, which offers 18 as Three of a Kind first; Down frames Four
// of a Kind, and Enter commits it.
void TestKeyboard::wholeTurnByKeys()
{
    Game g;
    g.newGame(false, true);
    const ary& w = g.window;
    g.random.faces({3, 5, 3, 6, 1});
    key(g, keycodes::space);
    g.advance(turn_timing::rollMs);
    QCOMPARE(g.faces(), QStringLiteral("35361"));
    QVERIFY(!w.look().rowFrame.visible());
    key(g, digit(1));
    key(g, digit(3));
    QVERIFY(held(g, 1) && held(g, 3) && !held(g, 2));
    g.random.faces({3, 3, 6});
    key(g, keycodes::space);
    g.advance(turn_timing::rollMs);
    QCOMPARE(g.faces(), QStringLiteral("33336"));
    QVERIFY(w.look().rowFrame.visible());
    QCOMPARE(w.look().framedRow, card::threeOfAKind);
    key(g, keycodes::down);
    QCOMPARE(w.look().framedRow, card::fourOfAKind);
    QCOMPARE(w.look().rowFrame.top(), w.look().t(card::fourOfAKind).top());
    key(g, keycodes::enter);
    QCOMPARE(w.look().t(card::fourOfAKind).backColor(), colors::committedGreen);
    QCOMPARE(w.look().t(card::fourOfAKind).caption(), QStringLiteral("18"));
    QVERIFY(w.look().t(card::threeOfAKind).caption().isEmpty());
    QVERIFY(!w.look().rowFrame.visible());
    QVERIFY(w.look().go_next.enabled());

    // From the commit on, through the announcements and the computer's turn,
    // until the panel hands the dice back to seat 1, no key does anything.
    while (w.look().go_next.enabled() || w.look().state.current_player == 2 || w.look().Picture2.visible()) {
        const QStringList before = snapshot(w);
        everyKey(g);
        QCOMPARE(snapshot(w), before);
        g.advance(125);
    }
    QCOMPARE(w.look().state.current_player, short(1));
    QVERIFY(!card::texts(w.look().state.cards[2])[card::grandTotal].isEmpty());
}

void TestKeyboard::keysOutsideAPersonsPhase_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("no game yet") << 0;
    QTest::newRow("the setup window open") << 1;
    QTest::newRow("a person's announcement") << 2;
    QTest::newRow("a roll") << 3;
    QTest::newRow("About open") << 4;
}

// At each moment a person's clicks do nothing, and nor does any key. The
// announcement covers a THROW DICE that is already enabled.
void TestKeyboard::keysOutsideAPersonsPhase()
{
    QFETCH(int, moment);
    Game g;
    ary& w = g.window;
    switch (moment) {
    case 1:
        input_gate::choose(w.newgamex);
        break;
    case 2:
        g.newGame(false, false);
        g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::lowStraight);
        g.advance(turn_timing::turnChangeMs);
        QVERIFY(w.look().Picture2.visible() && w.look().roller.enabled());
        break;
    case 3:
        g.newGame(false, false);
        g.random.faces({1, 2, 3, 4, 5});
        input_gate::pressOn(w.look().roller, 1, 1, 1, 0);
        g.advance(turn_timing::rollTickMs);
        break;
    case 4:
        g.newGame(false, false);
        g.throwDice({1, 2, 3, 4, 5});
        input_gate::choose(w.aboutx);
        QVERIFY(!w.enabled());
        break;
    default:
        break;
    }
    const QStringList before = snapshot(w);
    everyKey(g);
    QCOMPARE(snapshot(w), before);
}

// Up and Down pass over locked rows and stop at the card's ends; the frame
// never changes a cell.
void TestKeyboard::rowFrameMovesOverOpenRows()
{
    Game g;
    g.newGame(false, false);
    const ary& w = g.window;
    g.lockRow(card::aces, QStringLiteral(" 1"));
    g.lockRow(card::threes, QStringLiteral(" 9"));
    g.lockRow(card::fiveOfAKind, QStringLiteral("0"));
    g.throwDice({2, 2, 4, 5, 6});
    g.throwDice({2, 2, 4, 5, 6});
    QCOMPARE(w.look().framedRow, card::chance); // 19, the highest offer
    auto cells = [&w] {
        QStringList s;
        for (int r = 1; r <= Module1::rows; ++r)
            s << w.look().t(r).caption() + u' ' + QString::number(w.look().t(r).backColor().r);
        return s;
    };
    const QStringList shown = cells();
    QList<int> visited;
    for (int i = 0; i < 3; ++i) {
        key(g, keycodes::down);
        visited << w.look().framedRow;
    }
    for (int i = 0; i < 15; ++i) {
        key(g, keycodes::up);
        visited << w.look().framedRow;
    }
    QCOMPARE(visited, QList<int>({15, 15, 15, 14, 13, 12, 11, 10, 6, 5, 4, 2, 2, 2, 2, 2, 2, 2}));
    QCOMPARE(cells(), shown);
    key(g, keycodes::enter);
    QCOMPARE(w.look().t(card::twos).caption(), QStringLiteral(" 4"));
    QCOMPARE(w.look().t(card::twos).backColor(), colors::committedGreen);
}

void TestKeyboard::enterScoresTheFocusedRow_data()
{
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("scored");
    QTest::addColumn<QString>("heard");
    QTest::newRow("an open row with the focus") << card::twos << card::twos << QString();
    QTest::newRow("a filled row with the focus") << card::aces << 0 << QStringLiteral("Aces is filled");
    QTest::newRow("the focus off the card") << 0 << card::chance << QString();
}

// Enter scores the row a reader hears, not the one framed before the focus
// moved; a filled row says so and scores nothing.
void TestKeyboard::enterScoresTheFocusedRow()
{
    QFETCH(int, focused);
    QFETCH(int, scored);
    QFETCH(QString, heard);
    Game g;
    g.newGame(false, false);
    ary& w = g.window;
    g.lockRow(card::aces, QStringLiteral(" 1"));
    g.throwDice({2, 2, 4, 5, 6});
    g.throwDice({2, 2, 4, 5, 6});
    QCOMPARE(w.look().framedRow, card::chance);
    if (focused != 0)
        w.setUp().control(w.look().t(focused)).setFocus();
    else
        w.setUp().control(w.look().roller).setFocus();
    key(g, keycodes::enter);
    QCOMPARE(w.announcement(), heard);
    for (int r : card::scoringRows) {
        const bool committed = w.look().state.card()[r].status == Module1::CellStatus::committed;
        QVERIFY2(committed == (r == scored), qPrintable(QString::number(r)));
    }
}

// Ctrl, Alt or Shift with a key leaves it to the menus and the window system.
void TestKeyboard::modifiedKeysAreLeftToTheMenus()
{
    Game g;
    g.newGame(false, false);
    g.throwDice({1, 2, 3, 4, 5});
    const QStringList before = snapshot(g.window);
    for (int shift : {keycodes::shiftKey, keycodes::ctrlKey, keycodes::altKey}) {
        for (int n = 1; n <= Module1::dice; ++n)
            key(g, digit(n), shift);
        key(g, keycodes::space, shift);
    }
    QCOMPARE(snapshot(g.window), before);
}

// A person's turn abandoned by New Game leaves THROW DICE disabled and still
// behind the panel, through Cancel, until Continue hands it to a person in
// seat 1.
void TestKeyboard::newGameStopsThrowDice()
{
    Game g;
    ary& w = g.window;
    g.newGame(false, false);
    g.throwDice({1, 2, 3, 4, 5});
    QVERIFY(w.look().roller.enabled());
    g.dialogs.answers.push_back(true);
    input_gate::choose(w.newgamex);
    QVERIFY(!w.look().roller.enabled());
    QVERIFY(!w.look().start_flash.enabled());
    QCOMPARE(w.look().roller.backColor(), colors::white);
    w.setup.Command1.onClick();
    QVERIFY(w.enabled() && !w.look().roller.enabled());
    const QStringList before = snapshot(w);
    everyKey(g);
    g.advance(10000);
    QCOMPARE(snapshot(w), before);

    input_gate::choose(w.newgamex);
    w.setup.Command2.onClick();
    QVERIFY(w.look().roller.enabled() && w.look().start_flash.enabled());
    g.random.faces({6, 6, 6, 6, 6});
    key(g, keycodes::space);
    g.advance(turn_timing::rollMs);
    QCOMPARE(g.faces(), QStringLiteral("66666"));

    // Nor does it come back when Continue hands seat 1 to the computer.
    QVERIFY(w.look().roller.enabled());
    g.dialogs.answers.push_back(true);
    input_gate::choose(w.newgamex);
    w.setup.Option1.press();
    w.setup.Command2.onClick();
    QVERIFY(!w.look().roller.enabled() && !w.look().start_flash.enabled());
    QCOMPARE(w.look().roller.backColor(), colors::white);
    QVERIFY(w.look().comp_push.enabled());
}

QTEST_APPLESS_MAIN(TestKeyboard)
#include "test_keyboard.moc"
