/*
 * Checks which card row a press at a given height selects and what committing that row changes.
 * One table of heights, locked rows and expected rows feeds two tests: the first asks
 * press_bands::rowAt over bands built from fixed tops, the second presses the window's card
 * picture, so geometry and window must agree. The window tests share one position, seat 1's second
 * throw of 2 2 3 4 5 with chosen rows locked beforehand. The last test runs the clock on to see
 * the turn pass.
 */
#include "game.h"

#include "rules/card.h"
#include "windows/press_bands.h"

#include <QTest>

// A press on the card: which row it selects, what the commit writes, what
// it withdraws and what it sounds.
class TestCommit : public QObject {
    Q_OBJECT

private slots:
    void rowAtHeight_data();
    void rowAtHeight();
    void pressOnTheCard_data();
    void pressOnTheCard();
    void computerPressSelectsItsRow_data();
    void computerPressSelectsItsRow();
    void unofferedRowCommitsZeroAndTheTurnPasses();
};

namespace {

const QString cardSound = QStringLiteral("sound sfx\\QRPB.wav");

// The card as designed: the Top of each cell, rows 1..19.
constexpr std::array<double, Module1::rows + 1> designTops{0,    600,  870,  1140, 1410, 1695, 1965,
                                                           2235, 2505, 2775, 3060, 3360, 3630, 3900,
                                                           4170, 4410, 4680, 4970, 5255, 5540};

// Rows count from 1, so index 0 is left as constructed. With a height of 255, Four of a Kind runs
// from 4170 to 4425 while Chance starts at 4410: the two overlap by 15, which the shared strip
// cases rely on.
press_bands::Bands designBands(const QList<int>& locked)
{
    press_bands::Bands bands;
    for (int r = 1; r <= Module1::rows; ++r)
        bands[r] = {designTops[r], r == Module1::rows ? 285.0 : 255.0, locked.contains(r)};
    return bands;
}

// Press heights measured from the card picture's top edge, as a press gives them.
void pressTable()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<QList<int>>("locked");
    QTest::addColumn<int>("row");

    // Adding 480 turns these heights into the tops above: Aces at 600 starts at y 120 and ends at
    // 600 + 255 - 480 = 375. Both edges belong to the row.
    QTest::newRow("above Aces") << 119.0 << QList<int>{} << 0;
    QTest::newRow("top of Aces") << 120.0 << QList<int>{} << 1;
    QTest::newRow("foot of Aces") << 375.0 << QList<int>{} << 1;
    QTest::newRow("just past Aces") << 375.5 << QList<int>{} << 0;
    QTest::newRow("gap 376") << 376.0 << QList<int>{} << 0;
    QTest::newRow("gap 389") << 389.0 << QList<int>{} << 0;
    QTest::newRow("top of Twos") << 390.0 << QList<int>{} << 2;
    QTest::newRow("gap Fours, Fives") << 1200.0 << QList<int>{} << 0;
    QTest::newRow("top of Fives") << 1215.0 << QList<int>{} << 5;
    QTest::newRow("foot of Sixes") << 1740.0 << QList<int>{} << 6;
    // 1795 + 480 = 2275 lies inside row 7's band, yet the answer is 0: a computed row has a band
    // but cannot be picked.
    QTest::newRow("TOTAL") << 1795.0 << QList<int>{} << 0;
    QTest::newRow("BONUS") << 2065.0 << QList<int>{} << 0;
    QTest::newRow("NEW TOTAL") << 2335.0 << QList<int>{} << 0;
    QTest::newRow("top of Full House") << 2580.0 << QList<int>{} << 10;
    QTest::newRow("gap Full House, Low Straight") << 2850.0 << QList<int>{} << 0;
    QTest::newRow("Low Straight") << 2900.0 << QList<int>{} << 11;
    QTest::newRow("High Straight") << 3300.0 << QList<int>{} << 12;
    QTest::newRow("Three of a Kind") << 3500.0 << QList<int>{} << 13;
    // 3930 to 3945 is 4410 to 4425 on the card, inside both cells. Four of a Kind wins while open;
    // once locked it yields the strip to Chance.
    QTest::newRow("shared strip top, Four of a Kind open") << 3930.0 << QList<int>{} << 14;
    QTest::newRow("shared strip foot, Four of a Kind open") << 3945.0 << QList<int>{} << 14;
    QTest::newRow("shared strip top, Four of a Kind locked") << 3930.0 << QList<int>{14} << 15;
    QTest::newRow("shared strip foot, Four of a Kind locked") << 3945.0 << QList<int>{14} << 15;
    QTest::newRow("own strip of a locked Four of a Kind") << 3800.0 << QList<int>{14} << 0;
    QTest::newRow("Chance below the shared strip") << 3946.0 << QList<int>{} << 15;
    QTest::newRow("locked Aces") << 200.0 << QList<int>{1} << 0;
    QTest::newRow("locked Chance") << 4000.0 << QList<int>{15} << 0;
    QTest::newRow("foot of five of a kind") << 4455.0 << QList<int>{} << 16;
    QTest::newRow("below five of a kind") << 4456.0 << QList<int>{} << 0;
    QTest::newRow("TOP TOTAL") << 4530.0 << QList<int>{} << 0;
    QTest::newRow("LOW TOTAL") << 4815.0 << QList<int>{} << 0;
    QTest::newRow("OVERALL TOTAL") << 5100.0 << QList<int>{} << 0;
}

// What the hand 2 2 3 4 5 commits in each scoring row: the offer, or "0".
QString committedFor22345(int row)
{
    // Upper row offers are padded to two characters and the comparison includes the space; the
    // zero of a row without an offer is not padded. Chance is 2 + 2 + 3 + 4 + 5 = 16.
    switch (row) {
    case 2: return QStringLiteral(" 4");
    case 3: return QStringLiteral(" 3");
    case 4: return QStringLiteral(" 4");
    case 5: return QStringLiteral(" 5");
    case card::lowStraight: return QStringLiteral("30");
    case card::chance: return QStringLiteral("16");
    default: return QStringLiteral("0");
    }
}

// Seat 1's final hand 2 2 3 4 5 offered on its card, the given rows locked.
void offersFor22345(Game& g, const QList<int>& locked)
{
    g.newGame();
    // Locked before the throws, so that the offers are worked out with these rows closed. This
    // hand commits 7 nowhere, so an overwritten locked cell would show.
    for (int r : locked)
        g.lockRow(r, QStringLiteral("7"));
    // A full house first, unlike the final hand: an offer left over from it would show up as a
    // wrong caption.
    g.throwDice({1, 1, 6, 6, 6});
    g.throwDice({2, 2, 3, 4, 5});
}

} // namespace

void TestCommit::rowAtHeight_data()
{
    pressTable();
}

void TestCommit::rowAtHeight()
{
    QFETCH(double, y);
    QFETCH(QList<int>, locked);
    QFETCH(int, row);
    QCOMPARE(press_bands::rowAt(y + card_layout::picture.top, designBands(locked)), row);
}

void TestCommit::pressOnTheCard_data()
{
    pressTable();
}

void TestCommit::pressOnTheCard()
{
    QFETCH(double, y);
    QFETCH(QList<int>, locked);
    QFETCH(int, row);
    Game g;
    offersFor22345(g, locked);
    QVERIFY(g.window.look().Image1.enabled());
    const QString before = g.column();
    const qsizetype logged = g.media.log.size();

    input_gate::pressOn(g.window.look().Image1, 1, y, 1, 0);

    // The log is compared from just before the press, so this asks for exactly one sound, on a
    // miss as well as on a hit.
    QCOMPARE(g.media.log.mid(logged), QStringList{cardSound});
    // A miss leaves the choice open. Low Straight can stand for the surviving offers because no
    // case that expects 0 locks row 11.
    if (row == 0) {
        QCOMPARE(g.column(), before);
        QVERIFY(g.window.look().Image1.enabled());
        QVERIFY(!g.window.look().go_next.enabled());
        QCOMPARE(g.window.look().t(card::lowStraight).backColor(), colors::red);
        return;
    }
    QCOMPARE(g.window.look().t(row).caption(), committedFor22345(row));
    QCOMPARE(g.window.look().t(row).backColor(), colors::committedGreen);
    // The commit withdraws the other offers, turning their cells white and blank, but must leave
    // locked rows as they were.
    for (int r : card::scoringRows) {
        if (r == row)
            continue;
        const Label& cell = g.window.look().t(r);
        if (locked.contains(r)) {
            QCOMPARE(cell.backColor(), colors::gold);
            QCOMPARE(cell.caption(), QStringLiteral("7"));
        } else {
            QCOMPARE(cell.backColor(), colors::white);
            QCOMPARE(cell.caption(), QString());
        }
    }
    QVERIFY(!g.window.look().Image1.enabled());
    QVERIFY(g.window.look().go_next.enabled());
}

void TestCommit::computerPressSelectsItsRow_data()
{
    QTest::addColumn<int>("row");
    for (int r : card::scoringRows)
        QTest::addRow("row %d", r) << r;
}

void TestCommit::computerPressSelectsItsRow()
{
    QFETCH(int, row);
    Game g;
    offersFor22345(g, {});
    g.pressRow(row);
    QCOMPARE(g.window.look().t(row).backColor(), colors::committedGreen);
    QCOMPARE(g.window.look().t(row).caption(), committedFor22345(row));
    for (int r : card::scoringRows) {
        if (r != row)
            QCOMPARE(g.window.look().t(r).caption(), QString());
    }
}

void TestCommit::unofferedRowCommitsZeroAndTheTurnPasses()
{
    Game g;
    offersFor22345(g, {});
    // A row without an offer stays blank until it is pressed; the commit itself writes the zero
    // and has row 18, the LOW TOTAL, filled as well.
    QCOMPARE(g.window.look().t(card::fullHouse).caption(), QString());
    g.pressRow(card::fullHouse);
    QCOMPARE(g.window.look().t(card::fullHouse).caption(), QStringLiteral("0"));
    QCOMPARE(g.window.look().t(18).caption(), QStringLiteral("0"));
    // The turn passes 1000 ms after the commit, so at 999 it is still seat 1's. Afterwards the
    // zero is read from seat 1's own stored card.
    g.advance(999);
    QCOMPARE(g.window.look().state.current_player, short(1));
    g.advance(1);
    QCOMPARE(g.window.look().state.current_player, short(2));
    QCOMPARE(card::texts(g.window.look().state.cards[1])[card::fullHouse], QStringLiteral("0"));
}

QTEST_APPLESS_MAIN(TestCommit)
#include "test_commit.moc"
