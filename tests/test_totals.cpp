/*
 * Checks the computed rows of the card at two levels. A data table feeds plain integers straight
 * into totals::compute, while the other tests drive a Game and read back the captions it shows and
 * the sounds it logs. Tests that need a particular upper half write the cells into the game state
 * and then call totalUp themselves; the rest throw dice and press rows. The sound log is never
 * cleared here, so chime counts run on through a whole test.
 */
#include "game.h"

#include "rules/card.h"
#include "rules/totals.h"

#include <QTest>

// The computed rows of the card and the upper bonus with its chime.
class TestTotals : public QObject {
    Q_OBJECT

private slots:
    void computedRows_data();
    void computedRows();
    void bonusChimesOnceAsTheTiersRise();
    void eachPlayerHasItsOwnChime();
    void bonusChimeComesJustBeforeTheCardSound();
    void zeroRowAddsNothingButIsFilled();
};

namespace {

// Compared with whole log entries, so the text must match exactly.
const QString bonusSound = QStringLiteral("sound sfx\\QRB1.wav");
const QString cardSound = QStringLiteral("sound sfx\\QRPB.wav");

// Aces..Sixes as the card shows them, "" for an open row.
void setUpper(Game& g, const QStringList& texts)
{
    // Writes the state only; captions and chime follow when the caller runs totalUp. Rows count
    // from 1 and the list from 0, so texts needs an entry for each face, "" included.
    for (int r = 1; r <= Module1::faces; ++r) {
        const auto status = texts[r - 1].isEmpty() ? Module1::CellStatus::open : Module1::CellStatus::locked;
        g.window.setUp().state.card()[r] = {status, short(card::cellValue(texts[r - 1]))};
    }
}

// Reads the shown captions, not the state, in the order of card::computedRows. With 65 above and
// nothing below that gives 65, 35, 100, 100, 0, 100.
QStringList totalsOnCard(const Game& g)
{
    QStringList cells;
    for (int r : card::computedRows)
        cells << g.window.look().t(r).caption();
    return cells;
}

} // namespace

void TestTotals::computedRows_data()
{
    QTest::addColumn<QList<int>>("upper"); // Aces..Sixes
    QTest::addColumn<QList<int>>("lower"); // Full House..five of a kind
    QTest::addColumn<int>("subtotal");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("upperTotal");
    QTest::addColumn<int>("lowerTotal");
    QTest::addColumn<int>("grand");

    const QList<int> noLower{0, 0, 0, 0, 0, 0, 0};
    // The rows sit on both sides of each step in the bonus: 62 gives 0, 63 and 70 give 35, 71 and
    // 77 give 55, 78 and the full 105 give 75.
    QTest::newRow("empty card") << QList<int>{0, 0, 0, 0, 0, 0} << noLower << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("62") << QList<int>{3, 6, 9, 16, 10, 18} << noLower << 62 << 0 << 62 << 0 << 62;
    QTest::newRow("63") << QList<int>{3, 6, 9, 12, 15, 18} << noLower << 63 << 35 << 98 << 0 << 98;
    QTest::newRow("70") << QList<int>{1, 6, 9, 16, 20, 18} << noLower << 70 << 35 << 105 << 0 << 105;
    QTest::newRow("71") << QList<int>{2, 6, 9, 16, 20, 18} << noLower << 71 << 55 << 126 << 0 << 126;
    QTest::newRow("77") << QList<int>{2, 6, 9, 16, 20, 24} << noLower << 77 << 55 << 132 << 0 << 132;
    QTest::newRow("78") << QList<int>{3, 6, 9, 16, 20, 24} << noLower << 78 << 75 << 153 << 0 << 153;
    QTest::newRow("105") << QList<int>{5, 10, 15, 20, 25, 30} << noLower << 105 << 75 << 180 << 0 << 180;
    QTest::newRow("lower rows only") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{25, 30, 40, 20, 22, 23, 50}
                                     << 0 << 0 << 0 << 210 << 210;
    // 63 + 35 = 98 above, 25 + 40 + 17 + 21 = 103 below, 201 in all.
    QTest::newRow("both halves") << QList<int>{3, 6, 9, 12, 15, 18} << QList<int>{25, 0, 40, 17, 0, 21, 0}
                                 << 63 << 35 << 98 << 103 << 201;
}

void TestTotals::computedRows()
{
    QFETCH(QList<int>, upper);
    QFETCH(QList<int>, lower);
    QFETCH(int, subtotal);
    QFETCH(int, bonus);
    QFETCH(int, upperTotal);
    QFETCH(int, lowerTotal);
    QFETCH(int, grand);
    // Indexed by row number, so slot 0 and the computed rows stay zero.
    std::array<int, Module1::rows + 1> values{};
    for (int r = 1; r <= Module1::faces; ++r)
        values[r] = upper[r - 1];
    for (int r = card::fullHouse; r <= card::fiveOfAKind; ++r)
        values[r] = lower[r - card::fullHouse];
    const totals::Computed c = totals::compute(values);
    QCOMPARE(c.upper, subtotal);
    QCOMPARE(c.bonus, bonus);
    QCOMPARE(totals::bonusFor(subtotal), bonus);
    QCOMPARE(c.upperTotal, upperTotal);
    QCOMPARE(c.lower, lowerTotal);
    QCOMPARE(c.grand, grand);
}

void TestTotals::bonusChimesOnceAsTheTiersRise()
{
    struct Tier {
        QStringList upper, totals;
    };
    // The subtotals 65, 72 and 80 land in three different tiers, so the bonus climbs 35, 55, 75.
    const Tier tiers[] = {
        {{QString(), " 2", QString(), " 8", " 25", " 30"}, {"65", "35", "100", "100", "0", "100"}},
        {{" 1", " 2", " 6", " 8", " 25", " 30"}, {"72", "55", "127", "127", "0", "127"}},
        {{" 1", " 2", " 6", " 16", " 25", " 30"}, {"80", "75", "155", "155", "0", "155"}},
    };
    Game g;
    g.newGame();
    for (const Tier& tier : tiers) {
        setUpper(g, tier.upper);
        g.window.setUp().totalUp();
        QCOMPARE(totalsOnCard(g), tier.totals);
        // The count covers the whole log: still 1 after the third pass means that the higher tiers
        // added no chime.
        QCOMPARE(g.media.log.count(bonusSound), 1);
    }
}

void TestTotals::eachPlayerHasItsOwnChime()
{
    const QStringList sixtyThree{" 3", " 6", " 9", " 12", " 15", " 18"};
    Game g;
    g.newGame();
    setUpper(g, sixtyThree);
    g.window.setUp().totalUp();
    QCOMPARE(g.media.log.count(bonusSound), 1);

    g.window.setUp().state.current_player = 2;
    g.window.setUp().show();
    // A subtotal of 5 earns no bonus, so the second player's column stays silent until it reaches
    // 63 itself.
    setUpper(g, {QString(), QString(), QString(), QString(), QStringLiteral(" 5"), QString()});
    g.window.setUp().totalUp();
    QCOMPARE(g.media.log.count(bonusSound), 1);
    setUpper(g, sixtyThree);
    g.window.setUp().totalUp();
    QCOMPARE(g.window.look().t(8).caption(), QStringLiteral("35"));
    QCOMPARE(g.media.log.count(bonusSound), 2);

    // A new game clears both flags.
    g.dialogs.answers.push_back(true);
    g.newGame();
    setUpper(g, sixtyThree);
    g.window.setUp().totalUp();
    QCOMPARE(g.media.log.count(bonusSound), 3);
}

void TestTotals::bonusChimeComesJustBeforeTheCardSound()
{
    Game g;
    g.newGame();
    // 24 + 25 = 49 leaves the bonus out of reach; the 16 from four fours makes 65, so the chime
    // falls on this very press.
    g.lockRow(6, QStringLiteral(" 24"));
    g.lockRow(5, QStringLiteral(" 25"));
    g.throwDice({4, 4, 4, 4, 1});
    g.throwDice({4, 4, 4, 4, 1});
    g.pressRow(4);
    QCOMPARE(g.window.look().t(4).caption(), QStringLiteral(" 16"));
    QCOMPARE(g.media.log.mid(g.media.log.size() - 2), (QStringList{bonusSound, cardSound}));
    QCOMPARE(totalsOnCard(g), (QStringList{"65", "35", "100", "100", "0", "100"}));
}

void TestTotals::zeroRowAddsNothingButIsFilled()
{
    Game g;
    g.newGame();
    // No full house in these dice, so pressing that row enters a 0.
    g.throwDice({1, 2, 3, 5, 6});
    g.throwDice({1, 2, 3, 5, 6});
    g.pressRow(card::fullHouse);
    QCOMPARE(totalsOnCard(g), (QStringList{"0", "0", "0", "0", "0", "0"}));
    const int handedOver = turn_timing::turnChangeMs + turn_timing::announcementMs + turn_timing::handOverMs;
    g.advance(handedOver);
    // The other seat has to play a turn before seat 1's column returns.
    g.personTurn({1, 1, 1, 1, 2}, {}, {1, 1, 1, 1, 2}, 1);
    g.advance(handedOver);

    // Seat 1's column is back: the "0" row is locked and takes no offer.
    QCOMPARE(g.window.look().t(card::fullHouse).caption(), QStringLiteral("0"));
    QCOMPARE(g.window.look().t(card::fullHouse).backColor(), colors::gold);
    // These dice do make a full house, so only the lock keeps the row at "0"; the red three of a
    // kind shows that offers are being made.
    g.throwDice({3, 3, 3, 6, 6});
    g.throwDice({3, 3, 3, 6, 6});
    QCOMPARE(g.window.look().t(card::fullHouse).caption(), QStringLiteral("0"));
    QCOMPARE(g.window.look().t(card::fullHouse).backColor(), colors::gold);
    QCOMPARE(g.window.look().t(card::threeOfAKind).backColor(), colors::red);
}

QTEST_APPLESS_MAIN(TestTotals)
#include "test_totals.moc"
