/*
 * Drives a Game through scripted turns and compares the end of play with results worked out by the
 * helpers here. Two tests store nearly full columns for both seats, so that one zero turn each
 * finishes the game; the third plays all 26 turns from an empty card. Time moves only when a test
 * calls g.advance, and the turn change or the result box comes 1000 after a turn. A whileOpen hook
 * must therefore be set before the advance that opens the box.
 */
#include "game.h"

#include "rules/card.h"

#include <QTest>

// The end of a game: when it comes, the result box, what the window shows
// after it, and a whole game played to its end.
class TestEndGame : public QObject {
    Q_OBJECT

private slots:
    void lastTurnOfSeat2EndsTheGame_data();
    void lastTurnOfSeat2EndsTheGame();
    void boxOpenForAWhileTakesNoSecondTurnChange();
    void wholeGameBetweenTwoPersons();
};

namespace {

const QString rule = QStringLiteral("-----------------");

// The highest threshold is tested first, since 80 also passes 63 and would otherwise earn 35
// instead of 75. A subtotal of 65 gives 35, and 62 gives 0.
int upperBonus(int subtotal)
{
    return subtotal >= 78 ? 75 : subtotal >= 71 ? 55 : subtotal >= 63 ? 35 : 0;
}

// A value as the card writes it: Aces..Sixes with their leading space.
QString cellText(int row, int value)
{
    // Zero is written without the leading space even in Aces..Sixes, so this test comes before the
    // row is looked at. Row 1 gives " 3" for 3 but "0" for 0.
    if (value == 0)
        return QStringLiteral("0");
    return row <= Module1::faces ? u' ' + QString::number(value) : QString::number(value);
}

// A column as stored after a turn: the scoring rows given (row -> value),
// the others open, and the totals they make.
QStringList column(const QMap<int, int>& scored)
{
    // Cells count from 0 and rows from 1, so row r sits at r - 1. Keys must be scoring rows: a
    // total row would be added to the lower sum and then overwritten below.
    QStringList cells(Module1::rows, QString());
    int upper = 0;
    int lower = 0;
    for (auto it = scored.cbegin(); it != scored.cend(); ++it) {
        cells[it.key() - 1] = cellText(it.key(), it.value());
        (it.key() <= Module1::faces ? upper : lower) += it.value();
    }
    // An upper half of 63 gives "63", "35" and "98" in rows 7 to 9. Row 17 repeats the 98, row 18
    // holds the lower sum and row 19 the grand total.
    const int upperTotal = upper + upperBonus(upper);
    const QList<int> totals{upper, upperBonus(upper), upperTotal};
    for (int i = 0; i < 3; ++i)
        cells[6 + i] = QString::number(totals[i]);
    cells[16] = QString::number(upperTotal);
    cells[17] = QString::number(lower);
    cells[18] = QString::number(upperTotal + lower);
    return cells;
}

QString endMessage(const QString& total1, const QString& total2, const QString& result)
{
    // The lines are joined by a carriage return alone, with none after the last, and the box text
    // is compared exactly.
    return QStringList{QStringLiteral("End scores :"), rule, QStringLiteral("Player 1 - ") + total1,
                       QStringLiteral("Player 2 - ") + total2, rule, QStringLiteral("Winner -> ") + result}
        .join(u'\r');
}

// Twelve rows filled: the upper half makes 63 (98 with the bonus), the
// lower rows from Full House to Chance as given; five of a kind is open.
QMap<int, int> twelveRows(const QList<int>& fullHouseToChance)
{
    // Three of each face make 3 x 21 = 63, just enough for the lowest bonus.
    QMap<int, int> rows{{1, 3}, {2, 6}, {3, 9}, {4, 12}, {5, 15}, {6, 18}};
    // Six values fill rows 10 to 15. A seventh would land in five of a kind, the row lastTurn
    // needs open.
    for (int i = 0; i < fullHouseToChance.size(); ++i)
        rows[card::fullHouse + i] = fullHouseToChance[i];
    return rows;
}

// The last row: nothing offered in five of a kind, so it takes "0".
void lastTurn(Game& g)
{
    // Scoring zero leaves the grand total as column() worked it out, so the expected totals are
    // known before the turn.
    g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::fiveOfAKind);
}

} // namespace

void TestEndGame::lastTurnOfSeat2EndsTheGame_data()
{
    QTest::addColumn<QList<int>>("first");  // seat 1's Full House .. Chance
    QTest::addColumn<QList<int>>("second"); // seat 2's
    QTest::addColumn<QString>("total1");
    QTest::addColumn<QString>("total2");
    QTest::addColumn<QString>("result");

    const QList<int> zeros{0, 0, 0, 0, 0, 0};
    // Seat 2 has 98 from the upper half plus 25 + 27, which makes 150.
    QTest::newRow("98 against 150") << zeros << QList<int>{25, 0, 0, 27, 0, 0} << "98" << "150" << "Player 2";
    QTest::newRow("seat 1 ahead") << QList<int>{25, 30, 40, 0, 0, 20} << zeros << "213" << "98" << "Player 1";
    QTest::newRow("equal totals") << zeros << zeros << "98" << "98" << "Draw!";
}

void TestEndGame::lastTurnOfSeat2EndsTheGame()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(QString, total1);
    QFETCH(QString, total2);
    QFETCH(QString, result);
    Game g;
    g.newGame();
    g.storeColumn(1, column(twelveRows(first)));
    g.storeColumn(2, column(twelveRows(second)));
    const ary& w = g.window;

    lastTurn(g);
    g.advance(1000);
    QVERIFY(g.dialogs.shown.empty());
    QVERIFY(!w.look().state.game_over);
    QCOMPARE(w.look().state.current_player, short(2));
    // The texts are indexed by row number here, so 19 is the grand total that column() put in cell
    // 18.
    QCOMPARE(card::texts(w.look().state.cards[1])[19], total1);
    // Kept from before seat 2's turn, to show later that the end of the game leaves this caption
    // alone.
    const QString leader = w.look().leader.caption();

    struct {
        bool running = false, over = true, ticking = true;
        QStringList media;
    } whileOpen;
    // Copies the state while the box is open, because game_running and game_over have changed by
    // the time advance returns.
    g.dialogs.whileOpen = [&] {
        whileOpen = {w.look().state.game_running, w.look().state.game_over, w.look().go_next.enabled(),
                     g.media.log.mid(g.media.log.size() - 4)};
    };
    g.advance(3000);
    lastTurn(g);
    // Stopping one short of 1000 pins the moment: no box at 999, one box at 1000.
    g.advance(999);
    QVERIFY(g.dialogs.shown.empty());
    g.advance(1);

    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    const ScriptedDialogs::Box& box = g.dialogs.shown.front();
    QVERIFY(!box.question);
    QCOMPARE(box.title, QStringLiteral("End of Game!"));
    QCOMPARE(box.text, endMessage(total1, total2, result));
    // A draw is spoken as it stands, while a winner gets the "Winner: " prefix and a full stop.
    QCOMPARE(box.spoken, QStringLiteral("End scores: Player 1 %1, Player 2 %2. %3")
                             .arg(total1, total2, result == "Draw!" ? result : "Winner: " + result + '.'));
    QVERIFY(whileOpen.running);
    QVERIFY(!whileOpen.over);
    QVERIFY(!whileOpen.ticking);
    QCOMPARE(whileOpen.media, (QStringList{"stop", "close", "open sfx\\QREG1.wav", "play"}));

    QVERIFY(w.look().state.game_over);
    QVERIFY(!w.look().state.game_running);
    QCOMPARE(w.look().state.current_player, short(2));
    QVERIFY(!w.look().roller.enabled());
    QVERIFY(w.look().Picture2.visible());
    QCOMPARE(w.look().player_det.caption(), QStringLiteral("Congratulations ") + result + u'!');
    QCOMPARE(w.look().leader.caption(), leader);
    QCOMPARE(g.column(), QStringList(Module1::rows, QString()).join(u'|'));
    for (int r = 1; r <= Module1::rows; ++r)
        QCOMPARE(w.look().t(r).backColor(), colors::white);
    QVERIFY(!w.look().player_anim.visible());
    QVERIFY(!w.look().p_anim_off.enabled());
}

void TestEndGame::boxOpenForAWhileTakesNoSecondTurnChange()
{
    Game g;
    g.newGame();
    const QList<int> zeros{0, 0, 0, 0, 0, 0};
    g.storeColumn(1, column(twelveRows(zeros)));
    g.storeColumn(2, column(twelveRows(zeros)));
    int opened = 0;
    long long closedAt = 0;
    // Moves the clock on by 5000 inside the open box, where a turn timer still running would fire
    // again. Only the first opening does so, which keeps a second box from nesting further.
    g.dialogs.whileOpen = [&] {
        if (++opened == 1)
            g.advance(5000);
        closedAt = g.clock.now();
    };

    lastTurn(g);
    g.advance(5000);
    QCOMPARE(g.media.log.count(QStringLiteral("open sfx\\QRP2.wav")), 1);
    QCOMPARE(g.window.look().state.current_player, short(2));

    lastTurn(g);
    // Taken before the advance, as the hook moves the same clock while that call is still under
    // way.
    const long long tick = g.clock.now() + 1000;
    g.advance(1000);
    QCOMPARE(opened, 1);
    QCOMPARE(closedAt, tick + 5000);
    g.advance(10000);
    QCOMPARE(opened, 1);
    QCOMPARE(g.media.log.count(QStringLiteral("open sfx\\QRP1.wav")), 0);
    QCOMPARE(g.window.look().state.current_player, short(2));
    QVERIFY(g.window.look().state.game_over);
}

void TestEndGame::wholeGameBetweenTwoPersons()
{
    struct Turn {
        int row;
        QList<int> hand;
        int value;
    };
    // The first entry is empty so that seats 1 and 2 index the table directly. Seat 2 fills its
    // rows from 16 down to 1, so the seats never follow the same order.
    const std::array<std::vector<Turn>, 3> turns{{
        {},
        {{1, {1, 1, 1, 2, 3}, 3},      {2, {2, 2, 2, 2, 5}, 8},      {3, {3, 3, 3, 1, 2}, 9},
         {4, {4, 4, 4, 1, 2}, 12},     {5, {5, 5, 5, 1, 2}, 15},     {6, {6, 6, 6, 1, 2}, 18},
         {10, {3, 3, 3, 6, 6}, 25},    {11, {1, 2, 3, 4, 6}, 30},    {12, {2, 3, 4, 5, 6}, 40},
         {13, {6, 6, 6, 5, 4}, 27},    {14, {5, 5, 5, 5, 1}, 21},    {15, {6, 5, 4, 3, 1}, 19},
         {16, {4, 4, 4, 4, 4}, 50}},
        {{16, {1, 2, 3, 4, 6}, 0},     {15, {6, 6, 6, 6, 5}, 29},    {14, {2, 2, 2, 2, 1}, 9},
         {13, {1, 1, 1, 2, 2}, 7},     {12, {1, 2, 3, 4, 5}, 40},    {11, {3, 4, 5, 6, 1}, 30},
         {10, {2, 2, 5, 5, 5}, 25},    {6, {6, 6, 1, 2, 3}, 12},     {5, {5, 1, 2, 3, 4}, 5},
         {4, {4, 4, 4, 4, 6}, 16},     {3, {3, 3, 3, 3, 3}, 15},     {2, {2, 2, 1, 3, 4}, 4},
         {1, {1, 1, 1, 1, 1}, 5}},
    }};
    Game g;
    g.newGame();
    // A reference, so the checks below read the current state, also after the second newGame.
    const Module1& s = g.window.look().state;
    // Thirteen rounds fill the six face rows and the seven rows from 10 to 16.
    for (int round = 0; round < 13; ++round) {
        for (int seat = 1; seat <= Module1::seats; ++seat) {
            QCOMPARE(s.current_player, short(seat));
            const Turn& turn = turns[seat][round];
            QCOMPARE(g.window.look().t(turn.row).caption(), QString());
            g.playHand(turn.hand, turn.row);
            QCOMPARE(g.window.look().t(turn.row).backColor(), colors::committedGreen);
            QCOMPARE(g.window.look().t(turn.row).caption(), cellText(turn.row, turn.value));
            g.advance(1000);
            g.advance(3000);
        }
    }

    QStringList totals;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        int upper = 0;
        int lower = 0;
        for (const Turn& turn : turns[seat]) {
            (turn.row <= Module1::faces ? upper : lower) += turn.value;
            QCOMPARE(card::texts(s.cards[seat])[turn.row], cellText(turn.row, turn.value));
        }
        // Rows 1 to 19 include the totals, so the stored cards stay complete after the game has
        // ended.
        for (int r = 1; r <= Module1::rows; ++r)
            QVERIFY(!card::texts(s.cards[seat])[r].isEmpty());
        totals << QString::number(upper + upperBonus(upper) + lower);
        QCOMPARE(card::texts(s.cards[seat])[19], totals.last());
    }
    // Seat 1 has 65 + 35 + 212 = 312. Seat 2 has 57 in the upper half, too little for a bonus, and
    // 140 below, which makes 197.
    QCOMPARE(totals, (QStringList{"312", "197"}));
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QCOMPARE(g.dialogs.shown.front().text, endMessage(totals[0], totals[1], QStringLiteral("Player 1")));
    QVERIFY(s.game_over);

    g.newGame();
    // The list still holds the box from the finished game, so a size of 1 means that starting anew
    // opened none.
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QVERIFY(s.game_running);
    QVERIFY(!s.game_over);
    QCOMPARE(s.current_player, short(1));
    QVERIFY(card::texts(s.cards[1])[19].isEmpty() && card::texts(s.cards[2])[19].isEmpty());
    QVERIFY(g.window.look().roller.enabled());
}

QTEST_APPLESS_MAIN(TestEndGame)
#include "test_end_game.moc"
