#include "game.h"
#include "expert/optimal_policy.h"
#include "platform/input_gate.h"
#include "snapshot.h"

#include "expert/policy_table_file.h"
#include "expert/expert_strategy.h"
#include "expert/seat_state.h"

#include "classic/row_choice.h"
#include "rules/card.h"
#include "windows/score_sheet.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

// The Expert computer seat in the game: chosen from the File menu for the
// next game, named on the status line, playing through the same handlers at
// the same pace as the usual computer, and absent when its table is bad.
class TestExpert : public QObject {
    Q_OBJECT

private slots:
    void statusLineNamesTheLevel_data();
    void statusLineNamesTheLevel();
    void choiceAppliesToTheNextGame();
    void expertTurnThroughTheHandlers();
    void inputDuringAComputerTurn_data();
    void inputDuringAComputerTurn();
    void badTable_data();
    void badTable();
    void hintChangesNothing_data();
    void hintChangesNothing();
    void hintGoesAtTheNextAction_data();
    void hintGoesAtTheNextAction();
    void hintOnTheRowGoesWithTheCommit();
    void hintWithNothingToDecide();
    void hintWithoutTheTable();
    void tableChangesUnderARunningGame();
    void whileTheTableIsRead();
    void tickKeptWhileABadTableIsChecked();
    void strategyOnASnapshot_data();
    void strategyOnASnapshot();
};

using Act = std::function<void(ary&)>;
Q_DECLARE_METATYPE(Act)

namespace {

const QString tablePath = QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin");

void script(Game& g, const QString& faces)
{
    for (QChar f : faces)
        g.random.faces({f.digitValue()});
}

// Seat 1 a person who plays one turn; seat 2 a computer whose turn starts
// at the returned time.
long long computerTurnInSeat2(Game& g)
{
    g.newGame(false, true);
    g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::lowStraight);
    return g.clock.now() + 1000;
}

int heldMask(const Game& g)
{
    int mask = 0;
    for (int n = 1; n <= Module1::dice; ++n)
        mask |= g.window.look().die(n).backColor() == colors::red ? 1 << n : 0;
    return mask;
}

// Everything a person can do with the mouse and the keyboard, delivered as
// the views deliver it: only to enabled controls, menus only while the main
// window is enabled.
void everyInput(ary& w)
{
    if (w.look().roller.enabled())
        w.look().roller.onClick();
    for (int n = 1; n <= Module1::dice; ++n) {
        if (w.look().die(n).enabled())
            w.look().die(n).onClick();
        w.look().die_move(n).onGotFocus();
    }
    w.look().Picture3.onMouseDown(1, 0, ary::home[1].left + 10, ary::home[1].top + 10);
    if (w.look().Image1.enabled())
        w.look().Image1.onMouseDown(1, 0, 1, w.look().t(card::chance).top() - card_layout::pressOffset);
    for (int code : {keycodes::digit0 + 1, keycodes::digit0 + 3, keycodes::digit0 + 5, keycodes::space,
                     keycodes::up, keycodes::down, keycodes::enter})
        input_gate::key(w, code, 0);
    input_gate::choose(w.hintx);
    input_gate::choose(w.expertx);
}

// Seat 1 plays a turn; seat 2, also a person, has the dice.
void toSeat2(Game& g)
{
    g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::lowStraight);
    g.advance(turn_timing::turnChangeMs + turn_timing::announcementMs + turn_timing::handOverMs);
}

QStringList outsideTheHint(const ary& w)
{
    return snapshot(w, {&w.look().rowFrame, &w.look().keepFrame1, &w.look().keepFrame2, &w.look().keepFrame3, &w.look().keepFrame4, &w.look().keepFrame5,
                        &w.look().hintText});
}


// Seat 1 a person who asks for a hint at both decisions of each turn and
// follows it; seat 2 the Expert. Before each of the later rounds `change`
// runs with that round's number. What the hints said and both cards after
// each round, the dice from the seeded draws.
QString joined(const Module1::Card& cells)
{
    QStringList read;
    for (const Module1::Cell& cell : cells)
        read << QString::number(int(cell.status)) + u':' + QString::number(cell.value);
    return read.join(u'|');
}

QStringList hintedRounds(const QString& path, const std::function<void(int)>& change)
{
    Game g;
    ary& w = g.window;
    w.expertTable.load(path);
    input_gate::choose(w.expertx);
    g.newGame(false, true);
    QStringList trace;
    for (int round = 1; round <= 4; ++round) {
        if (round > 1)
            change(round);
        input_gate::pressOn(w.look().roller, 1, 1, 1, 0);
        g.advance(turn_timing::rollMs);
        input_gate::choose(w.hintx);
        // The first hint is the first need: it shows once the values are read.
        w.expertTable.wait();
        trace << w.look().hintText.caption();
        for (int n = 1; n <= Module1::dice; ++n) {
            if (w.look().keepFrame(n).visible())
                w.look().die(n).onClick();
        }
        input_gate::pressOn(w.look().roller, 1, 1, 1, 0);
        g.advance(turn_timing::rollMs);
        input_gate::choose(w.hintx);
        trace << w.look().hintText.caption();
        input_gate::key(w, keycodes::enter, 0);
        while (w.look().state.current_player != 1 || !w.look().roller.enabled())
            g.advance(50);
        trace << g.column() << joined(w.look().state.cards[2]);
    }
    return trace;
}

} // namespace

void TestExpert::statusLineNamesTheLevel_data()
{
    QTest::addColumn<bool>("expert");
    QTest::addColumn<bool>("seat1");
    QTest::addColumn<bool>("seat2");
    QTest::addColumn<QString>("status");
    QTest::newRow("usual computer") << false << false << true << "Player vs. Comp";
    QTest::newRow("usual computers") << false << true << true << "Comp vs. Comp";
    QTest::newRow("Expert seat 2") << true << false << true << "Player vs. Expert";
    QTest::newRow("Expert seat 1") << true << true << false << "Expert vs. Player";
    QTest::newRow("two Experts") << true << true << true << "Expert vs. Expert";
    QTest::newRow("no computer") << true << false << false << "Player vs. Player";
}

void TestExpert::statusLineNamesTheLevel()
{
    QFETCH(bool, expert);
    QFETCH(bool, seat1);
    QFETCH(bool, seat2);
    QFETCH(QString, status);
    Game g;
    g.window.expertTable.load(tablePath);
    g.window.expertTable.wait();
    if (expert)
        input_gate::choose(g.window.expertx);
    QCOMPARE(g.window.expertx.checked(), expert);
    g.newGame(seat1, seat2);
    QCOMPARE(g.window.look().player_stp.caption(), status);
    QCOMPARE(g.window.look().state.is_expert[1], expert && seat1);
    QCOMPARE(g.window.look().state.is_expert[2], expert && seat2);
    QVERIFY(g.dialogs.shown.empty());
}

void TestExpert::choiceAppliesToTheNextGame()
{
    Game g;
    g.window.expertTable.load(tablePath);
    g.window.expertTable.wait();
    g.newGame(false, true);
    input_gate::choose(g.window.expertx);
    QVERIFY(g.window.expertx.checked());
    QVERIFY(!g.window.look().state.is_expert[2]);
    g.dialogs.answers.push_back(true);
    g.newGame(false, true);
    QVERIFY(g.window.look().state.is_expert[2]);
    input_gate::choose(g.window.expertx);
    QVERIFY(!g.window.expertx.checked());
    QVERIFY(g.window.look().state.is_expert[2]);
}

// Four sixes: the Expert keeps them by clicking dice 1 to 4 at the hold of
// 5250 ms and rolls the fifth into five sixes. On a fresh card it presses
// Sixes at 8000 ms, where the usual computer takes the 50: thirty towards
// the upper bonus's tiers is worth more. The turn passes at 9000 ms.
void TestExpert::expertTurnThroughTheHandlers()
{
    Game g;
    g.window.expertTable.load(tablePath);
    g.window.expertTable.wait();
    input_gate::choose(g.window.expertx);
    const long long change = computerTurnInSeat2(g);
    const ary& w = g.window;
    script(g, QStringLiteral("66662") + QStringLiteral("6"));
    g.advance(change + 5250 - 1 - g.clock.now());
    QCOMPARE(heldMask(g), 0);
    const qsizetype before = g.media.log.size();
    g.advance(1);
    QCOMPARE(heldMask(g), (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4));
    QCOMPARE(g.media.log.mid(before).count(QStringLiteral("sound sfx\\QR001.wav")), 4);
    g.advance(8000 - 5250 - 1);
    QVERIFY(!w.look().go_next.enabled());
    g.advance(1);
    QCOMPARE(g.faces(), QStringLiteral("66666"));
    QCOMPARE(w.look().t(6).backColor(), colors::committedGreen);
    QVERIFY(w.look().go_next.enabled());
    g.advance(1000);
    QCOMPARE(w.look().state.current_player, short(1));
    QCOMPARE(card::texts(w.look().state.cards[2])[6], QStringLiteral(" 30"));
    QVERIFY(card::texts(w.look().state.cards[2])[card::fiveOfAKind].isEmpty());
}

void TestExpert::inputDuringAComputerTurn_data()
{
    QTest::addColumn<bool>("expert");
    QTest::newRow("usual computer") << false;
    QTest::newRow("Expert") << true;
}

// A person who does everything at every step of the computer's turn
// changes nothing of it: the same holds, the same commit, the same pace.
void TestExpert::inputDuringAComputerTurn()
{
    QFETCH(bool, expert);
    auto playTurn = [expert](bool meddle) {
        Game g;
        g.window.expertTable.load(tablePath);
        g.window.expertTable.wait();
        if (expert)
            input_gate::choose(g.window.expertx);
        const long long change = computerTurnInSeat2(g);
        script(g, QStringLiteral("12356") + QStringLiteral("44444"));
        QStringList trace;
        while (g.clock.now() < change + 9000) {
            g.advance(50);
            if (meddle)
                everyInput(g.window);
            trace << QString::number(heldMask(g)) + u' ' + g.faces() + u' ' + g.column();
        }
        for (const QString& cell : card::texts(g.window.look().state.cards[2]))
            trace << cell;
        return std::pair(trace, g.window.look().state.is_expert[2]);
    };
    const auto [quiet, quietExpert] = playTurn(false);
    const auto [busy, busyExpert] = playTurn(true);
    QCOMPARE(quietExpert, expert);
    QCOMPARE(busyExpert, expert);
    QCOMPARE(busy, quiet);
}

void TestExpert::badTable_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << false << "is missing";
    QTest::newRow("damaged") << true << "is damaged";
}

// The player is told once, the menu item stays unchecked and the computer
// seat plays its usual game to the end.
void TestExpert::badTable()
{
    QFETCH(bool, present);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expert_policy.bin"));
    if (present) {
        QVERIFY(QFile::copy(tablePath, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(4096);
        const char byte = char(f.peek(1)[0] ^ 1);
        f.write(&byte, 1);
    }
    Game g;
    g.window.expertTable.load(path);
    g.window.expertTable.wait();
    input_gate::choose(g.window.expertx);
    input_gate::choose(g.window.expertx);
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QVERIFY(g.dialogs.shown.front().text.contains(message));
    QVERIFY(!g.window.expertx.checked());
    QVERIFY(!g.window.expertx.enabled());

    g.newGame(true, true);
    QCOMPARE(g.window.look().player_stp.caption(), QStringLiteral("Comp vs. Comp"));
    QVERIFY(!g.window.look().state.is_expert[1] && !g.window.look().state.is_expert[2]);
    g.advance(2500 + 6500 + 25 * 9000);
    QVERIFY(g.window.look().state.game_over);
    QCOMPARE(g.dialogs.shown.back().title, QStringLiteral("End of Game!"));
}

void TestExpert::hintChangesNothing_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<bool>("choosing");
    QTest::newRow("seat 1 holding") << 1 << false;
    QTest::newRow("seat 1 choosing") << 1 << true;
    QTest::newRow("seat 2 holding") << 2 << false;
    QTest::newRow("seat 2 choosing") << 2 << true;
}

// The hint frames what the policy keeps or takes and says what it expects;
// nothing else of the window or the game changes.
void TestExpert::hintChangesNothing()
{
    QFETCH(int, seat);
    QFETCH(bool, choosing);
    Game g;
    ary& w = g.window;
    w.expertTable.load(tablePath);
    w.expertTable.wait();
    g.newGame(false, false);
    g.lockRow(card::sixes, QStringLiteral(" 18"));
    if (seat == 2)
        toSeat2(g);
    QCOMPARE(w.look().state.current_player, short(seat));
    g.throwDice({6, 6, 5, 2, 6});
    if (choosing)
        g.throwDice({6, 6, 5, 2, 6});
    const QStringList before = outsideTheHint(w);
    input_gate::choose(w.hintx);
    QCOMPARE(outsideTheHint(w), before);
    QVERIFY(g.dialogs.shown.empty());
    QVERIFY(w.look().hintText.visible());

    const auto state = seat_state::of(w.look().state.cards[std::size_t(seat)]);
    const evaluation::Hand& faces = w.look().state.dice_values;
    double expected = 0;
    if (choosing) {
        const optimal_policy::Row row = optimal_policy::bestRow(*w.expertTable.table(), state, faces);
        QCOMPARE(w.look().framedRow, row.row);
        QCOMPARE(w.look().rowFrame.top(), w.look().t(row.row).top());
        expected = row.expected;
    } else {
        const optimal_policy::Hold hold = optimal_policy::bestHold(*w.expertTable.table(), state, faces);
        QVERIFY(!w.look().rowFrame.visible());
        for (int n = 1; n <= Module1::dice; ++n)
            QCOMPARE(w.look().keepFrame(n).visible(), hold.keep[std::size_t(n)]);
        QVERIFY(hold.keep[1] || hold.keep[2] || hold.keep[5]);
        expected = hold.expected;
    }
    QVERIFY2(w.look().hintText.caption().endsWith(QString::number(expected, 'f', 1)), qPrintable(w.look().hintText.caption()));
}

// Every kind of next action takes the hint away, from the window's one
// input hook: whether the action is taken or not, and whatever it reaches.
void TestExpert::hintGoesAtTheNextAction_data()
{
    QTest::addColumn<Act>("act");
    QTest::newRow("a click on a die") << Act([](ary& w) { input_gate::pressOn(w.look().die(4), 10, 10, 1, 0); });
    QTest::newRow("a press on a die's picture") << Act([](ary& w) { input_gate::pressOn(w.look().die_move(2), 10, 10, 1, 0); });
    QTest::newRow("a right click on the card") << Act([](ary& w) { input_gate::pressOn(w.look().Image1, 10, 10, 2, 0); });
    QTest::newRow("a click on the status line") << Act([](ary& w) { input_gate::pressOn(w.look().player_stp, 10, 10, 1, 0); });
    QTest::newRow("a game key") << Act([](ary& w) { input_gate::key(w, keycodes::up, 0); });
    QTest::newRow("a key the game ignores") << Act([](ary& w) { input_gate::key(w, keycodes::digit0 + 9, 0); });
    QTest::newRow("a reader's Press on THROW DICE") << Act([](ary& w) { input_gate::click(w.setUp().control(w.look().roller)); });
    QTest::newRow("a menu command") << Act([](ary& w) { input_gate::choose(w.expertx); });
}

void TestExpert::hintGoesAtTheNextAction()
{
    QFETCH(Act, act);
    Game g;
    ary& w = g.window;
    w.expertTable.load(tablePath);
    w.expertTable.wait();
    g.newGame(false, false);
    g.throwDice({6, 6, 6, 1, 2});
    input_gate::choose(w.hintx);
    QVERIFY(w.look().hintText.visible() && w.look().keepFrame(1).visible());
    act(w);
    QVERIFY(!w.look().hintText.visible());
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(!w.look().keepFrame(n).visible());
}

// After the second throw the hint frames a row; Enter takes it, and the
// hint and the frame go.
void TestExpert::hintOnTheRowGoesWithTheCommit()
{
    Game g;
    ary& w = g.window;
    w.expertTable.load(tablePath);
    w.expertTable.wait();
    g.newGame(false, false);
    g.throwDice({6, 6, 6, 1, 2});
    g.throwDice({6, 6, 6, 1, 2});
    input_gate::choose(w.hintx);
    QVERIFY(w.look().hintText.visible());
    input_gate::key(w, keycodes::enter, 0);
    QVERIFY(!w.look().hintText.visible() && !w.look().rowFrame.visible());
}

// Before a throw, during a roll, in a computer's turn or with no game: a
// message and nothing else.
void TestExpert::hintWithNothingToDecide()
{
    Game g;
    ary& w = g.window;
    w.expertTable.load(tablePath);
    w.expertTable.wait();
    const std::array<std::function<void()>, 4> moments{
        [] {},
        [&g] { g.newGame(false, true); },
        [&w] { input_gate::pressOn(w.look().roller, 1, 1, 1, 0); },
        [&g] {
            g.advance(turn_timing::rollMs);
            g.throwDice({1, 2, 3, 4, 6});
            g.pressRow(card::lowStraight);
            g.advance(turn_timing::turnChangeMs + turn_timing::announcementMs + 500);
        },
    };
    for (const auto& moment : moments) {
        moment();
        g.dialogs.shown.clear();
        const QStringList before = snapshot(w);
        input_gate::choose(w.hintx);
        QCOMPARE(snapshot(w), before);
        QCOMPARE(g.dialogs.shown.size(), size_t(1));
        QCOMPARE(g.dialogs.shown.front().text, QStringLiteral("There is nothing to decide yet."));
    }
}

void TestExpert::hintWithoutTheTable()
{
    Game g;
    g.window.expertTable.load(QStringLiteral("/nonexistent/expert_policy.bin"));
    g.window.expertTable.wait();
    g.newGame(false, false);
    g.throwDice({1, 2, 3, 4, 6});
    const QStringList before = snapshot(g.window);
    input_gate::choose(g.window.hintx);
    QCOMPARE(snapshot(g.window), before);
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QVERIFY2(g.dialogs.shown.front().text.contains(QStringLiteral("is missing")), qPrintable(g.dialogs.shown.front().text));
    QVERIFY(g.dialogs.shown.front().text.endsWith(QStringLiteral("There is no hint without it.")));
}

// Read into the game's own memory at the first hint, the values stay what
// was checked: the file cut short, another table written over it, then the
// file deleted change no hint and no decision of the Expert.
void TestExpert::tableChangesUnderARunningGame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expert_policy.bin"));
    const QString other = dir.filePath(QStringLiteral("other.bin"));
    QVERIFY(QFile::copy(tablePath, path));
    const optimal_policy::Table built = *policy_table_file::read(tablePath.toStdString()).table;
    std::vector<double> shifted(built.values, built.values + optimal_policy::states::count);
    for (double& v : shifted)
        v += 1;
    QVERIFY(policy_table_file::write(other.toStdString(), {shifted.data(), nullptr}));

    const QStringList untouched = hintedRounds(path, [](int) {});
    QFile::remove(path);
    QVERIFY(QFile::copy(tablePath, path));
    const QStringList changed = hintedRounds(path, [&](int round) {
        if (round == 2) {
            std::filesystem::resize_file(path.toStdString(), 1000000);
        } else if (round == 3) {
            std::ifstream from(other.toStdString(), std::ios::binary);
            std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << from.rdbuf();
        } else {
            QVERIFY(QFile::remove(path));
        }
    });
    QCOMPARE(changed, untouched);
    QVERIFY2(untouched.front().startsWith(QStringLiteral("Keep the framed dice"))
                 || untouched.front().startsWith(QStringLiteral("Throw all five again")),
             qPrintable(untouched.front()));
}

// Nothing waits for a table still being read: the tick stays, the Expert
// seat plays its turn as the usual computer would and says so once, the
// hint and the review say the Expert is getting ready, and each follows
// once the table is ready.
void TestExpert::whileTheTableIsRead()
{
    auto seat2Turn = [](bool expert, bool ready) {
        Game g;
        ary& w = g.window;
        w.expertTable.load(tablePath);
        if (expert)
            input_gate::choose(w.expertx);
        if (ready)
            w.expertTable.wait();
        const long long change = computerTurnInSeat2(g);
        script(g, QStringLiteral("12356") + QStringLiteral("44444"));
        g.advance(change + 9000 - g.clock.now());
        return QStringList{joined(w.look().state.cards[2]), w.look().hintText.visible() ? w.look().hintText.caption() : QString()};
    };
    const QStringList usual = seat2Turn(false, false);
    QCOMPARE(seat2Turn(true, false),
             (QStringList{usual[0], QStringLiteral("The Expert is getting ready: usual play for now.")}));
    QVERIFY(seat2Turn(true, true)[0] != usual[0]);

    Game g;
    ary& w = g.window;
    w.expertTable.load(tablePath);
    input_gate::choose(w.expertx);
    QVERIFY(w.expertx.checked());
    g.newGame(false, true);
    QCOMPARE(w.look().player_stp.caption(), QStringLiteral("Player vs. Expert"));
    g.throwDice({6, 6, 6, 1, 2});
    input_gate::choose(w.hintx);
    QVERIFY(g.dialogs.shown.empty());
    QCOMPARE(w.look().hintText.caption(), QStringLiteral("The Expert is still getting ready."));
    QVERIFY(!w.look().keepFrame(1).visible());
    w.sheet.show();
    QVERIFY(!w.sheet.review());
    QVERIFY(w.sheet.reviewUnavailable().contains(QStringLiteral("still being read")));

    w.expertTable.wait();
    QVERIFY(w.look().hintText.caption().startsWith(QStringLiteral("Keep the framed dice")));
    QVERIFY(w.look().keepFrame(1).visible());
    QVERIFY(w.sheet.review());
    QVERIFY(g.dialogs.shown.empty());
}

// A tick given while the file is checked, and the check fails: the tick
// goes with a word on the hint line, and the next tick says why.
void TestExpert::tickKeptWhileABadTableIsChecked()
{
    Game g;
    ary& w = g.window;
    w.expertTable.load(QStringLiteral("/nonexistent/expert_policy.bin"));
    input_gate::choose(w.expertx);
    QVERIFY(w.expertx.checked());
    QVERIFY(!w.expertTable.wait());
    QVERIFY(!w.expertx.checked());
    QCOMPARE(w.look().hintText.caption(), QStringLiteral("The Expert's table cannot be used: usual play."));
    QVERIFY(g.dialogs.shown.empty());
    input_gate::choose(w.expertx);
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QVERIFY(g.dialogs.shown.front().text.contains(QStringLiteral("is missing")));
}

void TestExpert::strategyOnASnapshot_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("row");
    const QList<int> none;
    const QList<int> upper{1, 2, 3, 4, 5, 6};
    QTest::newRow("four sixes, fresh card") << "66662" << none << QList<int>{1, 2, 3, 4} << 6;
    QTest::newRow("five sixes, fresh card") << "66666" << none << QList<int>{1, 2, 3, 4, 5} << 6;
    QTest::newRow("four sixes apart") << "66266" << none << QList<int>{1, 2, 4, 5} << 6;
    QTest::newRow("a run, upper half filled") << "12345" << upper << QList<int>{1, 2, 3, 4, 5} << 12;
    QTest::newRow("full house, upper half filled") << "33366" << upper << QList<int>{1, 2, 3, 4, 5} << 10;
}

// The seat's strategy, asked on the game as it stands, decides as the
// policy does for the seat's card: today's holds and rows.
void TestExpert::strategyOnASnapshot()
{
    QFETCH(QString, hand);
    QFETCH(QList<int>, filled);
    QFETCH(QList<int>, clicks);
    QFETCH(int, row);
    ExpertTable table;
    table.load(tablePath);
    ExpertStrategy expert(table);
    QVERIFY(table.wait());
    Module1 game;
    game.game_running = true;
    game.current_player = 2;
    for (int n = 1; n <= Module1::dice; ++n)
        game.dice_values[n] = short(hand[n - 1].digitValue());
    game.face_counts = evaluation::count(game.dice_values);
    for (int r : filled)
        game.card()[r] = {Module1::CellStatus::locked, short(r)};
    const std::vector<int> decided = expert.holdClicks(game);
    QCOMPARE(QList<int>(decided.begin(), decided.end()), clicks);
    QCOMPARE(expert.row(game), row);
}

QTEST_APPLESS_MAIN(TestExpert)
#include "test_expert.moc"
