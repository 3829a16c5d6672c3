// The Score Sheet window as a person sees it and a screen reader reads it,
// at the screen's pixel ratio (run at 1 and at 2).

#include "game.h"

#include "coach/turn_plans.h"
#include "expert/choice_ranking.h"
#include "platform/input_gate.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"
#include "windows/hint_table_view.h"
#include "windows/review_chart.h"
#include "windows/score_sheet.h"
#include "windows/score_sheet_view.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

class TestSheetView : public QObject {
    Q_OBJECT

private slots:
    void cardsFollowTheGame();
    void reviewShowsEachDecision();
    void namesArePlainText();
    void screenReaderNamesEveryPart();
    void escapeAndTheCloseBoxCloseIt_data();
    void escapeAndTheCloseBoxCloseIt();
    void withoutTheTableTheCardsWorkOn();
    void wholeCardFitsAndTheChartIsSharp();
    void totalsSplitIntoExpectationLuckAndLoss();
    void chancesToWinFillInAsReckoned();
    void decisionsCostChancesToWin();
    void chosenDecisionRankedAtItsMoment_data();
    void chosenDecisionRankedAtItsMoment();
    void reviewKeepsRoomAtTheFirstSize();
};

namespace {

const QString tablePath = QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin");
const QString markedName = QStringLiteral("<b>Ann</b> & <i>co</i>");

// Seat 1, a person named in markup, against the computer; seat 1 has thrown
// 6 6 6 2 3, kept the 2 and the 3 and taken the straight it rolled as Chance.
struct SheetOnScreen {
    explicit SheetOnScreen(const QString& table = tablePath)
    {
        g.window.expertTable.load(table);
        // Read to the end, as it is long before a person opens the sheet.
        g.window.expertTable.wait();
        g.choose(g.window.newgamex);
        g.window.setup.Option4.press();
        g.window.setup.player_name1.typed(markedName);
        g.window.setup.Option3.press();
        g.window.setup.Command2.onClick();
        g.throwDice({6, 6, 6, 2, 3});
        g.hold({4, 5});
        g.throwDice({1, 4, 5});
        g.pressRow(card::chance);
        input_gate::choose(g.window.sheetx);
    }

    QTableWidgetItem& cell(int row, int seat) const { return *view.cards().item(row - 1, seat - 1); }
    QString header(int seat) const { return view.cards().horizontalHeaderItem(seat - 1)->text(); }
    QString decision(int column) const { return view.decisions().item(0, column)->text(); }
    // Seat 1 scores each hand it is dealt in its first open row.
    void finishGame()
    {
        ary& w = g.window;
        while (!w.look().state.game_over) {
            if (!w.isComputerTurn() && w.look().roller.enabled() && w.look().state.throw_count == 0) {
                const int* open = std::find_if(card::scoringRows.begin(), card::scoringRows.end(),
                                               [&w](int r) { return w.look().t(r).caption().isEmpty(); });
                g.playHand({1, 2, 3, 3, 5}, *open);
            }
            g.advance(500);
        }
    }

    Game g;
    ScoreSheetView view{g.window.sheet};
};

// The decisions table's columns the tests choose by.
enum Column { heldColumn = 4, holdChanceColumn = 7, handColumn = 8, rowColumn = 10, rowCostColumn = 12, rowChanceColumn = 13 };

// A cost in chances as the table shows it, "2.3 %" or "−0.4 %", in percentage points.
double shownPoints(const QString& text)
{
    QString number = text;
    number.replace(QChar(0x2212), u'-').remove(QStringLiteral(" %"));
    bool ok = false;
    const double points = number.toDouble(&ok);
    return ok ? points : std::nan("");
}

QString accessibleName(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

} // namespace

void TestSheetView::cardsFollowTheGame()
{
    SheetOnScreen s;
    QVERIFY(s.view.isVisible());
    QCOMPARE(s.view.cards().rowCount(), Module1::rows);
    QCOMPARE(s.view.cards().verticalHeaderItem(card::fiveOfAKind - 1)->text(),
             QString(card::captions[card::fiveOfAKind]));
    QCOMPARE(s.cell(card::chance, 1).text(), QStringLiteral("15"));
    QCOMPARE(s.cell(card::chance, 1).background().color(), toQColor(colors::committedGreen));
    QCOMPARE(s.cell(card::grandTotal, 1).text(), QStringLiteral("15"));
    QCOMPARE(s.cell(card::aces, 1).background().color(), toQColor(colors::white));
    QVERIFY(s.header(1).endsWith(QStringLiteral(" (to play)")));

    s.g.advance(turn_timing::turnChangeMs);
    QCOMPARE(s.cell(card::chance, 1).background().color(), toQColor(colors::gold));
    QVERIFY(!s.header(1).contains(QStringLiteral("(to play)")));
    QVERIFY(s.header(2).endsWith(QStringLiteral(" (to play)")));

    // To the end of the game and past it: both cards kept, the winner marked.
    s.finishGame();
    const int winner = s.g.window.sheet.leader();
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        QCOMPARE(s.cell(card::grandTotal, seat).text(), card::texts(s.g.window.look().state.cards[seat])[card::grandTotal]);
        QCOMPARE(s.header(seat).endsWith(QStringLiteral(" (winner)")), seat == winner);
    }
}

void TestSheetView::reviewShowsEachDecision()
{
    SheetOnScreen s;
    s.view.pages().setCurrentIndex(1);
    QCOMPARE(s.view.decisions().rowCount(), 1);
    QCOMPARE(s.decision(2), QStringLiteral("6 6 6 2 3"));
    QCOMPARE(s.decision(4), QStringLiteral("2 3"));
    QCOMPARE(s.decision(5), QStringLiteral("6 6 6"));
    QCOMPARE(s.decision(8), QStringLiteral("1 4 5 2 3"));
    QCOMPARE(s.decision(10), QStringLiteral("Chance 15"));
    const auto review = *s.g.window.sheet.review();
    const game_review::Turn& turn = review[1].turns[0];
    QCOMPARE(s.decision(6), QString::number(turn.hold.lost(), 'f', 2));
    // The final hand is a high straight, which the Expert takes.
    QCOMPARE(s.decision(11), QString(card::captions[card::highStraight]) + QStringLiteral(" 40"));
    QCOMPARE(s.decision(12), QString::number(turn.row.lost(), 'f', 2));
    // Each throw's luck, signed: three sixes at first were good luck.
    QVERIFY(turn.thrown[0].luck() > 0);
    QCOMPARE(s.decision(3), QStringLiteral("+") + QString::number(turn.thrown[0].luck(), 'f', 2));
    const double second = turn.thrown[1].luck();
    QCOMPARE(s.decision(9), (second < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"))
                                + QString::number(std::abs(second), 'f', 2));
    QStringList headers;
    for (int column = 0; column < s.view.decisions().columnCount(); ++column)
        headers << s.view.decisions().horizontalHeaderItem(column)->text();
    QCOMPARE(headers.removeDuplicates(), 0);
    QVERIFY(s.view.lost().text().startsWith(
        markedName + QStringLiteral("'s decisions cost %1 points against the Expert's: ")
                         .arg(turn.hold.lost() + turn.row.lost(), 0, 'f', 1)));
    QVERIFY(s.view.decisions().item(0, 6)->background().color() != QColor(Qt::white));

    // The computer's turn joins the table as it is played, round by round.
    s.g.advance(turn_timing::turnChangeMs + 9000);
    QCOMPARE(s.view.decisions().rowCount(), 2);
    QCOMPARE(s.view.decisions().item(1, 0)->text(), QStringLiteral("1"));
    QCOMPARE(s.view.decisions().item(1, 1)->text(), s.g.window.look().state.player_names[2]);
}

// A name in markup shows as typed, in the card's heading, the review's
// totals, the table and the chart's reading.
void TestSheetView::namesArePlainText()
{
    SheetOnScreen s;
    QCOMPARE(s.header(1), markedName + QStringLiteral(" (to play)"));
    QCOMPARE(s.view.lost().textFormat(), Qt::PlainText);
    QVERIFY(s.view.lost().text().startsWith(markedName + QStringLiteral("'s decisions cost ")));
    QCOMPARE(s.view.decisions().item(0, 1)->text(), markedName);
    QVERIFY(s.view.chart().accessibleDescription().startsWith(markedName + QStringLiteral(" from ")));
    for (const QLabel* label : s.view.findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestSheetView::screenReaderNamesEveryPart()
{
    SheetOnScreen s;
    QCOMPARE(accessibleName(s.view.cards()), QStringLiteral("Both cards"));
    QCOMPARE(accessibleName(s.view.decisions()), QStringLiteral("Every decision against the Expert's"));
    QCOMPARE(accessibleName(s.view.chart()),
             QStringLiteral("Chart of the expected final total after each decision"));
    QAccessibleInterface* cards = QAccessible::queryAccessibleInterface(&s.view.cards());
    QAccessibleTableInterface* table = cards->tableInterface();
    QVERIFY(table);
    // Down on the card reads the row's caption and each seat's name with its
    // value; the review's cells their column's name.
    const QString& computer = s.g.window.look().state.player_names[2];
    QCOMPARE(table->cellAt(card::chance - 1, 0)->text(QAccessible::Name),
             QStringLiteral("Chance: ") + markedName + QStringLiteral(" 15"));
    QCOMPARE(table->cellAt(card::chance - 1, 1)->text(QAccessible::Name), computer + QStringLiteral(" open"));
    QCOMPARE(table->cellAt(card::bonus - 1, 1)->text(QAccessible::Name), computer + QStringLiteral(" blank"));
    QAccessibleTableInterface* review = QAccessible::queryAccessibleInterface(&s.view.decisions())->tableInterface();
    QCOMPARE(review->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("Held: 2 3"));
    QVERIFY(review->cellAt(0, 3)->text(QAccessible::Name).startsWith(QStringLiteral("First throw's luck: ")));
    QVERIFY(s.view.chart().focusPolicy() & Qt::TabFocus);
    // A window with its title, not a filler; its status line a Tab stop,
    // with the focus as it opens.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&s.view);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), s.view.windowTitle());
    QVERIFY(s.view.lost().focusPolicy() & Qt::TabFocus);
}

// Escape closes the sheet wherever the focus is in it: a table would
// otherwise take it as a key of its own.
void TestSheetView::escapeAndTheCloseBoxCloseIt_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("the window") << QString();
    QTest::newRow("the cards") << QStringLiteral("cards");
    QTest::newRow("the review") << QStringLiteral("review");
    QTest::newRow("the pages' tabs") << QStringLiteral("tabs");
}

void TestSheetView::escapeAndTheCloseBoxCloseIt()
{
    QFETCH(QString, part);
    SheetOnScreen s;
    QWidget* focused = &s.view;
    if (part == QStringLiteral("cards"))
        focused = &s.view.cards();
    if (part == QStringLiteral("review")) {
        s.view.pages().setCurrentIndex(1);
        focused = &s.view.decisions();
    }
    if (part == QStringLiteral("tabs"))
        focused = s.view.pages().tabBar();
    focused->setFocus();
    if (part == QStringLiteral("cards"))
        s.view.cards().setCurrentCell(card::twos - 1, 0);
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!s.g.window.sheet.visible());
    QVERIFY(!s.view.isVisible());
    input_gate::choose(s.g.window.sheetx);
    QVERIFY(s.view.isVisible());
    s.view.close();
    QVERIFY(!s.g.window.sheet.visible());
    QVERIFY(!s.view.isVisible());
}

void TestSheetView::withoutTheTableTheCardsWorkOn()
{
    SheetOnScreen s(QStringLiteral("/nonexistent/expert_policy.bin"));
    QCOMPARE(s.cell(card::chance, 1).text(), QStringLiteral("15"));
    QVERIFY(s.view.lost().text().contains(QStringLiteral("the score sheet works without it")));
    QVERIFY(s.view.decisions().isHidden());
    QVERIFY(s.view.chart().isHidden());
}

// At the window's first size every row of both cards shows without
// scrolling, and the chart is drawn at the screen's pixel ratio.
void TestSheetView::wholeCardFitsAndTheChartIsSharp()
{
    SheetOnScreen s;
    s.finishGame();
    QVERIFY(QTest::qWaitForWindowExposed(&s.view));
    QVERIFY(!s.view.cards().verticalScrollBar()->isVisible());
    const QHeaderView& header = *s.view.cards().horizontalHeader();
    for (int seat = 1; seat <= Module1::seats; ++seat)
        QVERIFY(header.sectionSize(seat - 1) > header.fontMetrics().horizontalAdvance(s.header(seat)));
    s.view.pages().setCurrentIndex(2);
    const QPixmap chart = s.view.chart().grab();
    QCOMPARE(chart.devicePixelRatio(), s.view.devicePixelRatioF());
    QCOMPARE(chart.width(), qRound(s.view.chart().width() * s.view.devicePixelRatioF()));
    QVERIFY(s.view.chart().height() >= s.view.chart().minimumHeight());
}

QTEST_MAIN(TestSheetView)
#include "test_sheet_view.moc"

// Each seat's total as a fresh card's expectation, the luck of its dice and
// what its decisions lost, below the cards and in the review, with the
// upper rows toward the bonus; a line of luck for each seat in its chart.
void TestSheetView::totalsSplitIntoExpectationLuckAndLoss()
{
    SheetOnScreen s;
    const QString& end = s.view.cardsEnd().text();
    QVERIFY2(end.contains(markedName + QStringLiteral(" now expects ")), qPrintable(end));
    QVERIFY(end.contains(markedName + QStringLiteral(": upper rows 0 in 0 of 6, level with three of each face; "
                                                     "63 more for a bonus of 35.")));
    QVERIFY(s.view.luckChart().accessibleDescription().startsWith(markedName + QStringLiteral(" from 0.0 to ")));

    // Seat 1 scores 1 2 3 3 5 in Aces to Sixes: 14, 49 behind three of each face.
    s.finishGame();
    const ary& w = s.g.window;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        const QString total = card::texts(w.look().state.cards[std::size_t(seat)])[card::grandTotal].trimmed();
        const QString split = w.look().state.player_names[seat] + u' ' + total + QStringLiteral(" = ");
        QVERIFY2(s.view.cardsEnd().text().contains(split), qPrintable(s.view.cardsEnd().text()));
        QVERIFY(s.view.lost().text().contains(split));
    }
    QVERIFY(s.view.lost().text().contains(QStringLiteral(" lost by decisions")));
    QVERIFY(s.view.cardsEnd().text().contains(
        markedName + QStringLiteral(": upper rows 14 in 6 of 6, 49 behind three of each face; no bonus.")));
}

// The chances are reckoned on a worker while the sheet shows; once posted
// back, the review tells the latest and charts both seats' chances, one
// value after each throw and decision from fresh cards on.
void TestSheetView::chancesToWinFillInAsReckoned()
{
    SheetOnScreen s;
    s.view.pages().setCurrentIndex(1);
    ScoreSheet& sheet = s.g.window.sheet;
    sheet.waitForChances();
    QCoreApplication::processEvents();
    const ScoreSheet::WinChances chances = sheet.winChances();
    // Fresh cards, the first throw, the hold, the second throw and the row.
    QCOMPARE(chances.wanted, std::size_t(5));
    QCOMPARE(chances.known.size(), chances.wanted);
    for (const win_chance::Chances& c : chances.known)
        QVERIFY(std::abs(c.chance[1] + c.chance[2] - 1) < 1e-9);
    QVERIFY2(s.view.chance().text().startsWith(QStringLiteral("Chance to win: ") + markedName),
             qPrintable(s.view.chance().text()));
    QVERIFY(s.view.chanceChart().accessibleDescription().startsWith(
        markedName + QStringLiteral(" from %1 to ").arg(100 * chances.known.front().chance[1], 0, 'f', 1)));

    // A new game starts the reckoning afresh.
    s.g.dialogs.answers.push_back(true);
    s.g.newGame(false, true);
    sheet.waitForChances();
    QCOMPARE(sheet.winChances().known.size(), std::size_t(1));
}

// Seat 1's first turn kept the 2 and the 3 of three sixes and took its
// straight as Chance: each decision's cost in seat 1's chances to win is the
// chance after the Expert's choice less the chance after the one made,
// reckoned here by the same rollouts. The column fills in as the chances
// arrive, with nothing else in the game moving.
void TestSheetView::decisionsCostChancesToWin()
{
    using namespace win_chance;
    SheetOnScreen s;
    s.view.pages().setCurrentIndex(1);
    s.g.window.sheet.waitForChances();
    QCoreApplication::processEvents();
    const optimal_policy::Table& table = *s.g.window.expertTable.table();
    TurnPlans plans(table);
    auto chance = [&plans](const Position& p) { return win_chance::of(plans, p).chance[1]; };
    Position first;
    first.plays = {Play::expert, Play::expert, Play::classic};
    first.stage = Stage::afterFirst;
    first.dice = {0, 6, 6, 6, 2, 3};
    const optimal_policy::Counts twoAndThree{0, 0, 1, 1, 0, 0, 0};
    const auto best = optimal_policy::bestHold(table, {}, first.dice);
    const double holdCost = chance(afterHold(first, choice_ranking::keptOf(first.dice, best.keep)))
                            - chance(afterHold(first, twoAndThree));
    Position second = afterHold(first, twoAndThree);
    second.stage = Stage::afterSecond;
    second.dice = {0, 1, 4, 5, 2, 3};
    const double rowCost = chance(afterRow(second, card::highStraight, 40)) - chance(afterRow(second, card::chance, 15));
    QVERIFY(holdCost != 0 && rowCost != 0);
    QVERIFY(std::abs(shownPoints(s.decision(holdChanceColumn)) - 100 * holdCost) <= 0.05 + 1e-9);
    QVERIFY(std::abs(shownPoints(s.decision(rowChanceColumn)) - 100 * rowCost) <= 0.05 + 1e-9);
    QAccessibleTableInterface* review = QAccessible::queryAccessibleInterface(&s.view.decisions())->tableInterface();
    QCOMPARE(review->cellAt(0, rowChanceColumn)->text(QAccessible::Name),
             QStringLiteral("Chance lost by row: ") + s.decision(rowChanceColumn));
}

void TestSheetView::chosenDecisionRankedAtItsMoment_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("click");
    QTest::newRow("click on the computer's hold") << 9 << int(heldColumn) << true;
    QTest::newRow("Enter on the person's row") << 8 << int(rowColumn) << false;
    QTest::newRow("click on the computer's row cost") << 9 << int(rowCostColumn) << true;
}

// A decision chosen in the review by click or Enter shows its moment's
// choices ranked, as the ranking gives them from the seat's card as that
// turn began, which the test reckons from the record; a reader hears the
// best three and the choice's rank. A new game takes it away.
void TestSheetView::chosenDecisionRankedAtItsMoment()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, click);
    SheetOnScreen s;
    s.finishGame();
    s.view.pages().setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&s.view));
    QTableWidget& decisions = s.view.decisions();
    QVERIFY(!s.view.chosen().isVisible());
    if (click) {
        decisions.scrollToItem(decisions.item(line, column));
        QTest::mouseClick(decisions.viewport(), Qt::LeftButton, {},
                          decisions.visualItemRect(decisions.item(line, column)).center());
    } else {
        decisions.setFocus();
        decisions.setCurrentCell(line, column);
        QTest::keyClick(&decisions, Qt::Key_Return);
    }

    const GameRecord& record = s.g.window.look().record;
    const TurnRecord& played = record.turns[std::size_t(line)];
    optimal_policy::SeatState seat;
    for (int i = 0; i < line; ++i) {
        const TurnRecord& t = record.turns[std::size_t(i)];
        if (t.seat != played.seat)
            continue;
        const int value = card::cellValue(t.value);
        seat.filled |= optimal_policy::rowBit(t.row);
        seat.points += value;
        seat.upper += card::isUpper(t.row) ? value : 0;
    }
    const optimal_policy::Table& table = *s.g.window.expertTable.table();
    const HintTable& chosen = s.g.window.sheet.chosen();
    const auto& lines = chosen.lines();
    choice_ranking::Rank rank;
    if (column < handColumn) {
        std::array<bool, Module1::dice + 1> held{};
        for (int n = 1; n <= Module1::dice; ++n)
            held[n] = played.held[n - 1];
        const auto first = game_review::handOf(played.first);
        const auto ranked = choice_ranking::holds(table, seat, first);
        rank = choice_ranking::rankOf(ranked, choice_ranking::keptOf(first, held));
        QCOMPARE(lines.size(), std::min(ranked.size(), HintTable::holdsShown + (rank.rank > 10 ? 1 : 0)));
        for (std::size_t i = 0; i < std::min(lines.size(), HintTable::holdsShown); ++i)
            QCOMPARE(lines[i].expected, ranked[i].expected);
    } else {
        const auto ranked = choice_ranking::rows(table, seat, game_review::handOf(played.second));
        rank = choice_ranking::rankOf(ranked, played.row);
        QCOMPARE(lines.size(), ranked.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].expected, ranked[i].expected);
            QCOMPARE(lines[i].mine, ranked[i].row == played.row);
        }
    }
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.mine; }), 1);
    QCOMPARE(chosen.rank(), HintTable::rankText(rank));
    QVERIFY(s.view.chosen().isVisible());
    QCOMPARE(s.g.window.sheet.announcement(), chosen.reading());
    QVERIFY(chosen.reading().endsWith(QStringLiteral("%1's choice: %2.")
                                          .arg(s.g.window.look().state.player_names[played.seat], chosen.rank())));

    s.g.dialogs.answers.push_back(true);
    s.g.newGame(false, true);
    QVERIFY(!s.view.chosen().isVisible());
}

// At its first size the sheet keeps that size, the review's table shows a
// dozen decisions at least, and a decision chosen leaves the top five of its
// choices in view with its table still showing several.
void TestSheetView::reviewKeepsRoomAtTheFirstSize()
{
    SheetOnScreen s;
    s.finishGame();
    s.view.pages().setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(&s.view));
    const ScoreSheet& sheet = s.g.window.sheet;
    QCOMPARE(s.view.size(), QSize(twipsToPixels(sheet.width()), twipsToPixels(sheet.height())));
    QTableWidget& decisions = s.view.decisions();
    const int rowHeight = decisions.verticalHeader()->defaultSectionSize();
    QVERIFY(decisions.viewport()->height() >= 12 * rowHeight);
    decisions.setCurrentCell(0, heldColumn);
    s.g.window.sheet.choose(0, ScoreSheet::Moment::hold);
    QCoreApplication::processEvents();
    QVERIFY(s.view.chosen().choices().viewport()->height() >= 5 * rowHeight);
    QVERIFY(decisions.viewport()->height() >= 5 * rowHeight);
    QCOMPARE(s.view.size(), QSize(twipsToPixels(sheet.width()), twipsToPixels(sheet.height())));
}
