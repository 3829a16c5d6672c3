#include "windows/score_sheet_view.h"

#include "platform/views/name_text.h"
#include "platform/views/qt_style.h"
#include "platform/views/window_placement.h"
#include "rules/offers.h"
#include "windows/colors.h"
#include "windows/hint_table_view.h"
#include "windows/review_chart.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { roundColumn, seatColumn, thrownColumn, firstLuckColumn, heldColumn, expertHeldColumn, holdCostColumn,
              holdChanceColumn, handColumn, secondLuckColumn, rowColumn, expertRowColumn, rowCostColumn,
              rowChanceColumn, columnCount };
constexpr std::array<const char*, columnCount> decisionHeaders{
    QT_TRANSLATE_NOOP("ScoreSheet", "Round"),        QT_TRANSLATE_NOOP("ScoreSheet", "Player"),
    QT_TRANSLATE_NOOP("ScoreSheet", "First throw"),  QT_TRANSLATE_NOOP("ScoreSheet", "First throw's luck"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Held"),         QT_TRANSLATE_NOOP("ScoreSheet", "Expert held"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Hold cost"),    QT_TRANSLATE_NOOP("ScoreSheet", "Chance lost by hold"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Final hand"),   QT_TRANSLATE_NOOP("ScoreSheet", "Second throw's luck"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Row taken"),    QT_TRANSLATE_NOOP("ScoreSheet", "Expert's row"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Row cost"),     QT_TRANSLATE_NOOP("ScoreSheet", "Chance lost by row")};

QString decisionHeader(int column)
{
    return QCoreApplication::translate("ScoreSheet", decisionHeaders[std::size_t(column)]);
}

QStringList decisionHeaderTexts()
{
    QStringList texts;
    for (int column = 0; column < columnCount; ++column)
        texts << decisionHeader(column);
    return texts;
}

QString reviewIntro()
{
    return QCoreApplication::translate(
        "ScoreSheet",
        "The Expert is the computer player (File > Expert Computer) whose every choice gives the best final total "
        "on average; the cost of a hold or a row is the points it lost, on average, against the Expert's choice. "
        "A throw's luck is what its dice changed in the total expected under the Expert's play from there. "
        "Choose a decision in the table to see every choice ranked at its moment.");
}

QString blank() { return QCoreApplication::translate("ScoreSheet", "blank"); }
const QChar minus(0x2212);
// A long name is cut short in the review's table, whose other columns fit
// their contents.
constexpr int nameColumnWidth = 100;
constexpr int rowPadding = 4;
// The narrowest the sheet is still read at, its review scrolling sideways.
constexpr int readableWidth = 600; // pixels above and below a row's line together
// A decision that cost this much or more is tinted fully.
constexpr double heavyLoss = 10;
const QColor lossTint = toQColor(colors::pink);

// A reader meets the sheet as a window with its title, not as a filler.
QAccessibleInterface* sheetAccessible(const QString&, QObject* object)
{
    auto* view = dynamic_cast<ScoreSheetView*>(object);
    return view ? new QAccessibleWidget(view, QAccessible::Window) : nullptr;
}

// What a reader hears of a cell: its column's name (and the row's caption
// on the first column) before the value, as a sighted player reads them
// off the headers: "Twos: Ann 6", "Brom 4".
void readAs(QTableWidgetItem& cell, const QString& heading, const QString& empty = blank())
{
    //: A cell of the sheet's tables as a screen reader reads it: %1 its heading, as "Twos: Ann" or "Held:", %2 its value.
    cell.setData(Qt::AccessibleTextRole, QCoreApplication::translate("ScoreSheet", "%1 %2", "heading and value")
                                             .arg(heading, cell.text().isEmpty() ? empty : cell.text()));
}

// A decision's column heading as a reader hears it before the cell.
QString decisionHeading(int column)
{
    //: A column's heading before the cell's value, as "Held: 6 6".
    return QCoreApplication::translate("ScoreSheet", "%1:").arg(decisionHeader(column));
}

QTableWidgetItem* item(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

QString facesText(const TurnRecord::Faces& faces, const TurnRecord::Dice& which, bool all)
{
    QStringList shown;
    for (int n = 0; n < Module1::dice; ++n) {
        if (all || which[n])
            shown << QLocale().toString(faces[n]);
    }
    //: No dice held.
    return shown.isEmpty() ? QCoreApplication::translate("ScoreSheet", "none") : shown.join(u' ');
}

// A row with what it scored, or would have scored, with the final hand.
QString rowText(int row, int points)
{
    //: A row and its points, as "Full House 25".
    return QCoreApplication::translate("ScoreSheet", "%1 %2", "row and points").arg(card::caption(row), QLocale().toString(points));
}

int pointsFor(int row, const TurnRecord::Faces& faces)
{
    evaluation::Hand hand{};
    std::copy(faces.begin(), faces.end(), hand.begin() + 1);
    return std::max<int>(0, evaluation::offers(evaluation::count(hand), evaluation::Rows().set())[std::size_t(row)]);
}

// How a seat's game went against the Expert's, in words.
QString costText(const QString& name, const game_review::Seat& seat)
{
    const double total = seat.lostByHolds + seat.lostByRows;
    if (total == 0)
        return QCoreApplication::translate("ScoreSheet", "%1 chose as the Expert would every time.").arg(name);
    //: %1: the player's name; %2: the points lost in all; %3 and %4: those lost by holds and by rows.
    return QCoreApplication::translate("ScoreSheet", "%1's decisions cost %2 points against the Expert's: %3 by holds, %4 by rows.")
        .arg(name, QLocale().toString(total, 'f', 1), QLocale().toString(seat.lostByHolds, 'f', 1),
             QLocale().toString(seat.lostByRows, 'f', 1));
}

// A seat's final total, or the total it expects so far, as a fresh card's
// expectation, the luck of its dice and what its decisions lost.
QString splitText(const QString& name, const game_review::Seat& seat, bool finished)
{
    const double total = seat.start + seat.luck - seat.lost();
    //: %1: a plus or minus sign; %2: the points the dice's luck gave or took, as "+ 3.2 luck".
    const QString luck = QCoreApplication::translate("ScoreSheet", "%1 %2 luck")
                             .arg(seat.luck < 0 ? minus : QChar(u'+'), QLocale().toString(std::abs(seat.luck), 'f', 1));
    //: %1: the total a player's game expects so far.
    const QString shown = finished ? QLocale().toString(int(std::lround(total)))
                                   : QCoreApplication::translate("ScoreSheet", "now expects %1").arg(QLocale().toString(total, 'f', 1));
    //: A sum: %1 the player's name; %2 the final total or "now expects 187.4"; %3 a new card's expectation; %4 the luck, as "+ 3.2 luck"; %5 a minus sign; %6 the points lost by decisions.
    return QCoreApplication::translate("ScoreSheet", "%1 %2 = %3 expected %4 %5 %6 lost by decisions")
        .arg(name, shown, QLocale().toString(seat.start, 'f', 1), luck, QString(minus),
             QLocale().toString(seat.lost(), 'f', 1));
}

QTableWidgetItem* luckItem(const game_review::Turn& turn, int thrown)
{
    if (turn.played.throws <= thrown)
        return item(QString());
    const double luck = turn.thrown[std::size_t(thrown)].luck();
    const QString sign = luck > 0 ? QStringLiteral("+") : luck < 0 ? QString(minus) : QString();
    QTableWidgetItem* cell = item(sign + QLocale().toString(std::abs(luck), 'f', 2));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

// The luck so far after each throw landed, from 0.
std::vector<double> luckPath(const game_review::Seat& seat)
{
    std::vector<double> path{0};
    for (const game_review::Turn& turn : seat.turns) {
        for (int i = 0; i < turn.played.throws; ++i)
            path.push_back(path.back() + turn.thrown[std::size_t(i)].luck());
    }
    return path;
}

// Where the reckoning of the chances to win stands, and the latest chances.
QString chanceText(const ScoreSheet& sheet, const ScoreSheet::WinChances& chances)
{
    if (chances.known.empty())
        return chances.wanted == 0 ? QString() : QCoreApplication::translate("ScoreSheet", "The chances to win are being reckoned.");
    const win_chance::Chances& last = chances.known.back();
    //: %1 and %3: the players' names; %2 and %4: their chances in percent, as "48.2".
    QString text = QCoreApplication::translate("ScoreSheet", "Chance to win: %1 %2 %, %3 %4 %")
                       .arg(sheet.name(1), QLocale().toString(100 * last.chance[1], 'f', 1), sheet.name(2),
                            QLocale().toString(100 * last.chance[2], 'f', 1));
    if (last.rollouts > 0)
        //: Follows the chances to win; %1: the error in percent, as "0.61"; %2: the games played out.
        text += QCoreApplication::translate("ScoreSheet", " (standard error %1 %, %2 games played out)")
                    .arg(QLocale().toString(100 * last.standardError, 'f', 2), QLocale().toString(last.rollouts));
    if (chances.known.size() < chances.wanted)
        //: Follows the chances to win while they are reckoned; %1 of %2 moves.
        text += QCoreApplication::translate("ScoreSheet", "; %1 of %2 moves reckoned so far")
                    .arg(QLocale().toString(qulonglong(chances.known.size())), QLocale().toString(qulonglong(chances.wanted)));
    return text + u'.';
}

QString lossText(double lost)
{
    return lost == 0 ? QLocale().toString(0) : QLocale().toString(lost, 'f', 2);
}

QTableWidgetItem* lossItem(double lost)
{
    QTableWidgetItem* cell = item(lossText(lost));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (lost > 0) {
        // From white towards the tint, the more the decision cost.
        const float share = float(std::min(lost / heavyLoss, 1.0));
        auto towards = [share](float tint) { return 1 - (1 - tint) * share; };
        cell->setBackground(
            QColor::fromRgbF(towards(lossTint.redF()), towards(lossTint.greenF()), towards(lossTint.blueF())));
        cell->setForeground(Qt::black);
    }
    return cell;
}

// A decision's cost in the chooser's chance to win, in percentage points; a
// choice that won chances against the Expert's shows below 0.
QTableWidgetItem* chanceCostItem(const std::optional<double>& cost)
{
    QString text;
    if (cost && *cost == 0)
        text = QLocale().toString(0);
    else if (cost)
        //: A cost in the chance to win: %1 a minus sign or nothing; %2 percentage points, as "4.5".
        text = QCoreApplication::translate("ScoreSheet", "%1%2 %")
                   .arg(*cost < 0 ? QString(minus) : QString(), QLocale().toString(100 * std::abs(*cost), 'f', 1));
    QTableWidgetItem* cell = item(text);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

QTableWidget* table(int columns, const QString& name, QWidget* parent)
{
    auto* t = new QTableWidget(0, columns, parent);
    t->setAccessibleName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false);
    name_text::keepOneLine(*t);
    // One line of text a row, at the font's height, whatever the style's default.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + rowPadding);
    return t;
}

} // namespace

ScoreSheetView::ScoreSheetView(ScoreSheet& sheet, const QWidget* game)
    : QWidget(nullptr, Qt::Window), FormWindow(sheet, *this), sheet_(sheet), game_(game),
      standing_(new name_text::Label(this)), pages_(new QTabWidget(this)),
      cards_(table(Module1::seats, QCoreApplication::translate("ScoreSheet", "Both cards"), pages_)),
      intro_(new QLabel(reviewIntro())),
      lost_(new name_text::Label), chance_(new QLabel),
      decisions_(table(columnCount, QCoreApplication::translate("ScoreSheet", "Every decision against the Expert's"), pages_)),
      chosen_(new HintTableView(sheet.chosen(), *pages_)), chart_(new ReviewChart), luckChart_(new ReviewChart(ReviewChart::luck)),
      chanceChart_(new ReviewChart(ReviewChart::chances)), cardsEnd_(new QLabel)
{
    // Qt asks each installed factory in turn; ours goes in once.
    static const bool readable = (QAccessible::installFactory(sheetAccessible), true);
    (void)readable;
    setWindowTitle(sheet.caption());
    resize(clientSize());
    standing_->setTextFormat(Qt::PlainText);
    intro_->setTextFormat(Qt::PlainText);
    intro_->setWordWrap(true);
    lost_->setTextFormat(Qt::PlainText);
    chance_->setTextFormat(Qt::PlainText);
    chance_->setWordWrap(true);
    cardsEnd_->setTextFormat(Qt::PlainText);
    cardsEnd_->setWordWrap(true);
    // The status line and the review's summary are Tab stops, so that a
    // reader reaches them; the status line is read as the sheet opens.
    standing_->setFocusPolicy(Qt::TabFocus);
    lost_->setFocusPolicy(Qt::TabFocus);
    chance_->setFocusPolicy(Qt::TabFocus);
    QFont bold = standing_->font();
    bold.setBold(true);
    standing_->setFont(bold);

    cards_->setRowCount(Module1::rows);
    QStringList captions;
    for (int r = 1; r <= Module1::rows; ++r)
        captions << card::caption(r);
    cards_->setVerticalHeaderLabels(captions);
    cards_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    decisions_->setHorizontalHeaderLabels(decisionHeaderTexts());
    decisions_->verticalHeader()->hide();
    decisions_->setWordWrap(false);

    // A click on a decision, or Enter on it, shows its moment's choices ranked.
    connect(decisions_, &QTableWidget::cellClicked, this, &ScoreSheetView::choose);
    connect(decisions_, &QTableWidget::activated, this,
            [this](const QModelIndex& at) { choose(at.row(), at.column()); });
    sheet.chancesArrived = [this] { fillChances(); };

    auto* review = new QWidget;
    auto* reviewLayout = new QVBoxLayout(review);
    reviewLayout->addWidget(intro_);
    reviewLayout->addWidget(lost_);
    reviewLayout->addWidget(chance_);
    auto* split = new QSplitter(Qt::Vertical);
    split->setChildrenCollapsible(false);
    split->addWidget(decisions_);
    split->addWidget(chosen_);
    reviewLayout->addWidget(split, 1);
    // The charts have a page of their own, so that the decisions keep the room to be read.
    auto* charts = new QWidget;
    auto* chartsLayout = new QVBoxLayout(charts);
    for (ReviewChart* chart : {chart_, luckChart_, chanceChart_})
        chartsLayout->addWidget(chart);
    auto* cardsPage = new QWidget;
    auto* cardsLayout = new QVBoxLayout(cardsPage);
    cardsLayout->setContentsMargins(0, 0, 0, 0);
    cardsLayout->addWidget(cards_);
    cardsLayout->addWidget(cardsEnd_);
    pages_->addTab(cardsPage, QCoreApplication::translate("ScoreSheet", "&Cards"));
    pages_->addTab(review, QCoreApplication::translate("ScoreSheet", "&Review"));
    pages_->addTab(charts, QCoreApplication::translate("ScoreSheet", "C&harts"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(standing_);
    layout->addWidget(pages_);

    refresh(Prop::Enabled);
    refresh(Prop::Visible);
    // Styled, laid out and given its native window now, while the game
    // starts, so that opening it from the menu costs only its filling.
    fill();
    ensurePolished();
    winId();
    grab();
}

ScoreSheetView::~ScoreSheetView()
{
    sheet_.chancesArrived = nullptr;
}

void ScoreSheetView::refresh(Prop changed)
{
    if (changed == Prop::Visible && sheet_.visible() && !isVisible())
        place();
    FormWindow::refresh(changed);
    if (changed == Prop::Value || (changed == Prop::Visible && sheet_.visible()))
        fill();
    if (changed == Prop::Visible && sheet_.visible())
        standing_->setFocus();
}

// The card and the dice tray fill the main window, so the sheet keeps off
// the whole of it.
void ScoreSheetView::place()
{
    FormWindow::place();
    if (!game_)
        return;
    // This window's frame is not known before it first shows; the game's is
    // alike.
    const QRect gameFrame = game_->frameGeometry();
    const QMargins margins = frameMargins(game_->geometry(), gameFrame);
    const QSize frameExtra = gameFrame.size() - game_->size();
    const QRect frame = besideFrame(game_->screen()->availableGeometry(), gameFrame, clientSize() + frameExtra,
                                    readableWidth + frameExtra.width());
    setGeometry(frame - margins);
}

void ScoreSheetView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        sheet_.closeBox();
    else
        QWidget::keyPressEvent(event);
}

void ScoreSheetView::fill()
{
    setUpdatesEnabled(false);
    standing_->setText(sheet_.standing());
    fillCards();
    fillReview();
    setUpdatesEnabled(true);
}

// Values in the card's colours: gold for a row filled in an earlier turn,
// green for the one just committed, white for the open and computed rows.
void ScoreSheetView::fillCards()
{
    const int atPlay = sheet_.seatAtPlay();
    const int leader = sheet_.over() ? sheet_.leader() : -1;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        QString header = sheet_.name(seat);
        //: A card's heading: %1 the player's name.
        if (seat == atPlay)
            header = QCoreApplication::translate("ScoreSheet", "%1 (to play)").arg(header);
        //: A card's heading: %1 the player's name.
        if (leader == seat)
            header = QCoreApplication::translate("ScoreSheet", "%1 (winner)").arg(header);
        //: A card's heading: %1 the player's name.
        if (leader == 0)
            header = QCoreApplication::translate("ScoreSheet", "%1 (draw)").arg(header);
        QTableWidgetItem* head = item(header);
        QFont font = head->font();
        font.setBold(seat == atPlay || leader == seat || leader == 0);
        head->setFont(font);
        cards_->setHorizontalHeaderItem(seat - 1, head);
        const card::Column column = sheet_.column(seat);
        const int passing = sheet_.passingRow(seat);
        for (int r = 1; r <= Module1::rows; ++r) {
            QTableWidgetItem* cell = item(column[r].trimmed());
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const bool filled = !card::isComputed(r) && !column[r].isEmpty();
            const Color back = r == passing ? colors::committedGreen : filled ? colors::gold : colors::white;
            cell->setBackground(toQColor(back));
            cell->setForeground(toQColor(colors::black));
            QFont value = cell->font();
            value.setBold(card::isComputed(r));
            cell->setFont(value);
            const QString& name = sheet_.name(seat);
            //: A card's cell as a screen reader reads it first in its row: %1 the row, %2 the player's name.
            readAs(*cell, seat == 1 ? QCoreApplication::translate("ScoreSheet", "%1: %2").arg(card::caption(r), name) : name,
                   card::isComputed(r) ? blank() : QCoreApplication::translate("ScoreSheet", "open"));
            cards_->setItem(r - 1, seat - 1, cell);
        }
    }
}

void ScoreSheetView::fillReview()
{
    const auto review = sheet_.review();
    for (QWidget* part : std::initializer_list<QWidget*>{intro_, chance_, decisions_, chart_, luckChart_, chanceChart_})
        part->setVisible(bool(review));
    QStringList uppers;
    for (int seat = 1; seat <= Module1::seats; ++seat)
        uppers << sheet_.upperText(seat);
    if (!review) {
        lost_->setText(sheet_.reviewUnavailable());
        cardsEnd_->setText(uppers.join(u'\n'));
        decisions_->setRowCount(0);
        return;
    }
    QStringList totals, splits;
    std::array<ReviewChart::Line, 2> lines, luck;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        const game_review::Seat& s = (*review)[seat];
        const bool finished = s.turns.size() == card::scoringRows.size() && s.turns.back().rowKnown;
        totals << costText(sheet_.name(seat), s);
        splits << splitText(sheet_.name(seat), s, finished);
        lines[seat - 1] = {sheet_.name(seat), s.path, finished};
        luck[seat - 1] = {sheet_.name(seat), luckPath(s), finished};
    }
    totals << splits;
    if (sheet_.coached())
        totals << QCoreApplication::translate("ScoreSheet", "This game was played with the coach on (Options > Coach).");
    lost_->setText(totals.join(u'\n'));
    cardsEnd_->setText((splits + uppers).join(u'\n'));
    chart_->setLines(lines, (*review)[1].start);
    luckChart_->setLines(luck, 0);
    const std::vector<const game_review::Turn*> inPlay = sheet_.inPlay(*review);
    decisions_->setRowCount(int(inPlay.size()));
    for (int i = 0; i < int(inPlay.size()); ++i)
        showDecision(i, *inPlay[std::size_t(i)]);
    fillChances();
    // Sized once the table is full: sizing to the contents at every cell
    // set would measure the whole table again for each.
    decisions_->resizeColumnsToContents();
    decisions_->setColumnWidth(seatColumn, nameColumnWidth);
}

// What shows the chances to win, and nothing else, so that each arrival
// costs the interface thread little: the line, the chart and each decision's
// cost in chances.
void ScoreSheetView::fillChances()
{
    const ScoreSheet::WinChances chances = sheet_.winChances();
    const QString told = chanceText(sheet_, chances);
    chance_->setText(told);
    chance_->setVisible(!told.isEmpty());
    std::array<ReviewChart::Line, 2> chanceLines;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        chanceLines[seat - 1] = {sheet_.name(seat), {}, sheet_.over() && chances.known.size() == chances.wanted};
        for (const win_chance::Chances& c : chances.known)
            chanceLines[seat - 1].path.push_back(100 * c.chance[std::size_t(seat)]);
    }
    chanceChart_->setLines(chanceLines, 50);
    for (int line = 0; line < decisions_->rowCount(); ++line) {
        const auto at = std::size_t(line);
        const auto costs = at < chances.costs.size() ? chances.costs[at] : ScoreSheet::ChanceCosts{};
        auto put = [this, line](int column, const std::optional<double>& cost) {
            QTableWidgetItem* cell = chanceCostItem(cost);
            readAs(*cell, decisionHeading(column));
            decisions_->setItem(line, column, cell);
        };
        put(holdChanceColumn, costs.hold);
        put(rowChanceColumn, costs.row);
    }
    for (int column : {holdChanceColumn, rowChanceColumn})
        decisions_->resizeColumnToContents(column);
}

void ScoreSheetView::choose(int line, int column)
{
    sheet_.choose(std::size_t(line), column < handColumn ? ScoreSheet::Moment::hold : ScoreSheet::Moment::row);
}

// A turn's line: blank where its decision is still to come.
void ScoreSheetView::showDecision(int line, const game_review::Turn& turn)
{
    const TurnRecord& played = turn.played;
    auto put = [this, line](int column, QTableWidgetItem* cell) {
        readAs(*cell, decisionHeading(column));
        decisions_->setItem(line, column, cell);
    };
    auto dice = [&](const TurnRecord::Dice& which) {
        return item(turn.holdKnown ? facesText(played.first, which, false) : QString());
    };
    auto hand = [&](const TurnRecord::Faces& faces) {
        return item(turn.holdKnown ? facesText(faces, {}, true) : QString());
    };
    auto row = [&](int r, int points) { return item(turn.rowKnown ? rowText(r, points) : QString()); };
    put(roundColumn, item(QLocale().toString(turn.round)));
    put(seatColumn, item(sheet_.name(played.seat)));
    put(thrownColumn, item(facesText(played.first, {}, true)));
    put(firstLuckColumn, luckItem(turn, 0));
    put(heldColumn, dice(played.held));
    put(expertHeldColumn, dice(turn.bestHeld));
    put(holdCostColumn, turn.holdKnown ? lossItem(turn.hold.lost()) : item(QString()));
    put(handColumn, hand(played.second));
    put(secondLuckColumn, luckItem(turn, 1));
    put(rowColumn, row(played.row, card::cellValue(played.value)));
    put(expertRowColumn, row(turn.bestRow, pointsFor(turn.bestRow, played.second)));
    put(rowCostColumn, turn.rowKnown ? lossItem(turn.row.lost()) : item(QString()));
}
