#include "game.h"
#include "snapshot.h"

#include "classic/row_choice.h"
#include "platform/input_gate.h"
#include "rules/card.h"
#include "windows/pacing.h"

#include <QTest>

// Every way in (a click, a game key, a screen reader's Press) reaches the
// game through one rule, so at every moment of a game each changes exactly
// what a click on the same control changes there, and nothing else.
class TestInputGate : public QObject {
    Q_OBJECT

private slots:
    void everyWayInActsAsTheClick_data();
    void everyWayInActsAsTheClick();
    void theRuleAtAPoint();
    void aWindowUnderABoxTakesNothing();
};

namespace {

enum class Moment { holding, secondThrow, announcement, midRoll, computersTurn, setupOpen, aboutOpen, boxOpen };
enum class Target { throwDice, die1, card };
enum class Input { none, click, key, press };

} // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Target)

namespace {

// Takes a fresh game to the moment.
void reach(Game& g, Moment m)
{
    ary& w = g.window;
    switch (m) {
    case Moment::holding:
    case Moment::boxOpen:
        g.newGame();
        g.throwDice({3, 5, 3, 6, 1});
        break;
    case Moment::secondThrow:
        g.newGame();
        g.throwDice({3, 5, 3, 6, 1});
        g.throwDice({3, 5, 3, 6, 1});
        break;
    case Moment::announcement:
        g.newGame();
        g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::lowStraight);
        g.advance(turn_timing::turnChangeMs);
        break;
    case Moment::midRoll:
        g.newGame();
        input_gate::pressOn(w.look().roller, 1, 1, 1, 0);
        g.advance(turn_timing::rollTickMs * 2);
        break;
    case Moment::computersTurn:
        g.newGame(false, true);
        g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::lowStraight);
        g.advance(turn_timing::turnChangeMs + turn_timing::announcementMs + Pacing{}.ms(ComputerWait::throwAfterAnnouncement)
                  + turn_timing::rollMs);
        break;
    case Moment::setupOpen:
        g.newGame();
        g.dialogs.answers = {true};
        input_gate::choose(w.newgamex);
        break;
    case Moment::aboutOpen:
        g.newGame();
        g.throwDice({3, 5, 3, 6, 1});
        input_gate::choose(w.aboutx);
        break;
    }
}

input_gate::Area area(const Control& c)
{
    return input_gate::areaInWindow(c);
}

// A left click where a person aims: the middle of the control, or the band
// of the framed row on the card (the first row when none is framed).
void click(ary& w, Target t)
{
    if (t == Target::card) {
        const input_gate::Area card = area(w.look().Image1);
        const int row = w.look().framedRow ? w.look().framedRow : 1;
        input_gate::press(w, card.left + 30, card.top + w.look().t(row).top() - card_layout::pressOffset, 1, 0);
        return;
    }
    const input_gate::Area a = area(t == Target::die1 ? static_cast<const Control&>(w.look().die(1)) : w.look().roller);
    input_gate::press(w, (a.left + a.right) / 2, (a.top + a.bottom) / 2, 1, 0);
}

void deliver(ary& w, Target t, Input i)
{
    const std::array<int, 3> keys{keycodes::space, keycodes::digit0 + 1, keycodes::enter};
    switch (i) {
    case Input::none:
        break;
    case Input::click:
        click(w, t);
        break;
    case Input::key:
        input_gate::key(w, keys[std::size_t(t)], 0);
        break;
    case Input::press:
        input_gate::click(w.setUp().control(t == Target::die1 ? static_cast<const Control&>(w.look().die(1)) : w.look().roller));
        break;
    }
}

// The game after the input at the moment; with a box open the input comes
// while it waits for its answer.
QStringList after(Moment m, Target t, Input i)
{
    Game g;
    reach(g, m);
    if (m != Moment::boxOpen) {
        deliver(g.window, t, i);
        return snapshot(g.window);
    }
    QStringList shot;
    g.dialogs.answers = {false};
    g.dialogs.whileOpen = [&] {
        deliver(g.window, t, i);
        shot = snapshot(g.window);
    };
    input_gate::choose(g.window.newgamex);
    return shot;
}

} // namespace

void TestInputGate::everyWayInActsAsTheClick_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("clickActs");
    const struct {
        const char* name;
        Moment moment;
        bool throws, holds, commits;
    } moments[] = {
        {"holding", Moment::holding, true, true, false},
        {"after the second throw", Moment::secondThrow, false, false, true},
        {"announcement", Moment::announcement, false, false, false},
        {"mid-roll", Moment::midRoll, false, false, false},
        {"computer's turn", Moment::computersTurn, false, false, false},
        {"setup open", Moment::setupOpen, false, false, false},
        {"About open", Moment::aboutOpen, false, false, false},
        {"a message box open", Moment::boxOpen, false, false, false},
    };
    for (const auto& m : moments) {
        QTest::addRow("%s, THROW DICE", m.name) << m.moment << Target::throwDice << m.throws;
        QTest::addRow("%s, die 1", m.name) << m.moment << Target::die1 << m.holds;
        QTest::addRow("%s, the card", m.name) << m.moment << Target::card << m.commits;
    }
}

void TestInputGate::everyWayInActsAsTheClick()
{
    QFETCH(Moment, moment);
    QFETCH(Target, target);
    QFETCH(bool, clickActs);
    const QStringList untouched = after(moment, target, Input::none);
    const QStringList clicked = after(moment, target, Input::click);
    QCOMPARE(clicked != untouched, clickActs);
    QCOMPARE(after(moment, target, Input::key), clicked);
    if (target != Target::card) // the card has no Press of its own: Enter is its key
        QCOMPARE(after(moment, target, Input::press), clicked);
}

// A press goes to the front-most shown control at its point; an outline
// lets it through, a see-through picture does not, and a control covered
// by the panel neither shows nor takes input.
void TestInputGate::theRuleAtAPoint()
{
    Game g;
    ary& w = g.window;
    const auto centre = [](const Control& c) {
        const input_gate::Area a = input_gate::areaInWindow(c);
        return std::pair{(a.left + a.right) / 2, (a.top + a.bottom) / 2};
    };
    const auto [dieX, dieY] = centre(w.look().die(1));
    const auto [cellX, cellY] = centre(w.look().t(card::chance));
    QCOMPARE(input_gate::controlAt(w, dieX, dieY), &w.look().Picture2); // the panel before the first game
    QVERIFY(!input_gate::showing(w.look().die(1)) && !input_gate::showing(w.look().t(card::chance)));
    QVERIFY(input_gate::takesInput(w.newgamex) && input_gate::takesInput(w.hintx)); // the menus lie over nothing
    g.newGame();
    QCOMPARE(input_gate::controlAt(w, dieX, dieY), &w.look().die(1));
    QVERIFY(input_gate::takesInput(w.look().die(1)));
    QCOMPARE(input_gate::controlAt(w, cellX, cellY), &w.look().Image1); // the card takes its cells' presses
    QVERIFY(input_gate::showing(w.look().t(card::chance)));             // and shows them
    w.setUp().control(w.look().keepFrame(1)).setVisible(true);
    QCOMPARE(input_gate::controlAt(w, dieX, dieY), &w.look().die(1));
    // Moved with its window: the aligner carries the dice along.
    w.resized(w.width() + 3000, w.height());
    QCOMPARE(input_gate::controlAt(w, dieX + 1500, dieY), &w.look().die(1));
    w.setEnabled(false);
    QVERIFY(input_gate::showing(w.look().die(1)) && !input_gate::takesInput(w.look().die(1)));
}

// While a box is open no window takes input, not even from a reader; the
// box's own answer is what goes on.
void TestInputGate::aWindowUnderABoxTakesNothing()
{
    Game g;
    ary& w = g.window;
    g.newGame();
    bool tookInput = true;
    g.dialogs.whileOpen = [&] { tookInput = input_gate::takesInput(w.look().roller); };
    input_gate::choose(w.newgamex);
    QVERIFY(!tookInput);
    QVERIFY(input_gate::takesInput(w.look().roller));
}

QTEST_APPLESS_MAIN(TestInputGate)
#include "test_input_gate.moc"
