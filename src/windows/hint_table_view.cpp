/*
 * Shows a HintTable as a Qt widget: a heading label above a table with one row per ranked choice.
 * The control holds the data, and this view only reads it when refresh reports a change: a new
 * value rebuilds the rows and the heading, a change of visibility shows or hides the widget. With
 * no parent it is a window of its own, placed beside the game each time it opens; given a parent
 * it is a plain child widget that is not placed here. Closing the window goes through the control,
 * so that control and view agree on whether it is open.
 */
#include "windows/hint_table_view.h"

#include "platform/views/window_placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order here is the order on screen: the header labels are listed to match, and columnCount,
// being last, gives the table its width.
enum Column { choiceColumn, expectedColumn, differenceColumn, chanceColumn, columnCount };
// Narrow enough to fit beside the game on a small screen.
constexpr QSize windowSize{380, 360};
constexpr int rowPadding = 4;

// The caller must hand the new item to a table, which then owns it. Bold marks the chooser's own
// line.
QTableWidgetItem* cell(const QString& text, bool number, bool bold)
{
    auto* item = new QTableWidgetItem(text);
    // Enabled alone keeps the text from being greyed, while the cell can be neither selected nor
    // edited.
    item->setFlags(Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
    return item;
}

} // namespace

HintTableView::HintTableView(HintTable& table, const QWidget* game) : HintTableView(table, nullptr, game)
{
    setWindowTitle(table.caption());
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(windowSize);
    // Laid out now, so that the hint's command costs only the filling.
    ensurePolished();
    // Asking for the id makes Qt create the native window now, while it is still hidden.
    winId();
}

// With no game to stand beside, place() returns at once and the parent's layout decides the
// position.
HintTableView::HintTableView(HintTable& table, QWidget& parent) : HintTableView(table, &parent, nullptr) {}

// The label and the table are created without a parent; adding them to the layout makes this
// widget their owner.
HintTableView::HintTableView(HintTable& table, QWidget* parent, const QWidget* game)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window), AttachedView<HintTable>(table), game_(game),
      rank_(new QLabel), choices_(new QTableWidget(0, columnCount))
{
    // Plain text, because the rank's line can hold a player's name, which must not be read as
    // markup.
    rank_->setTextFormat(Qt::PlainText);
    rank_->setWordWrap(true);
    choices_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("HintTable", "Choice"), QCoreApplication::translate("HintTable", "Expected"),
         QCoreApplication::translate("HintTable", "Difference"), QCoreApplication::translate("HintTable", "Chance to win")});
    choices_->setAccessibleName(QCoreApplication::translate("HintTable", "Every choice ranked"));
    choices_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    choices_->verticalHeader()->hide();
    choices_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    choices_->verticalHeader()->setDefaultSectionSize(choices_->fontMetrics().height() + rowPadding);
    choices_->setWordWrap(false);
    // The choice column takes the width that the three number columns, fitted to their contents in
    // fill(), leave over.
    choices_->horizontalHeader()->setSectionResizeMode(choiceColumn, QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(this);
    if (parent)
        layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rank_);
    layout->addWidget(choices_);
    refreshAll({Prop::Visible});
}

void HintTableView::refresh(Prop changed)
{
    if (changed == Prop::Value)
        fill();
    if (changed != Prop::Visible)
        return;
    if (!control_.visible()) {
        hide();
        return;
    }
    // Placed only on the way from hidden to shown, so a window the player has moved stays there
    // while it is open.
    if (!isVisible())
        place();
    show();
}

void HintTableView::fill()
{
    const auto& lines = control_.lines();
    // Painting waits until all the rows are in, so a half-filled table is never drawn.
    choices_->setUpdatesEnabled(false);
    choices_->setRowCount(int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const HintTable::Line& line = lines[std::size_t(i)];
        const QString choice = control_.shown(line);
        //: A chance to win in percent, %1 as "48.2".
        const QString chance = line.chance ? QCoreApplication::translate("HintTable", "%1 %").arg(QLocale().toString(100 * *line.chance, 'f', 1)) : QString();
        // Each fill sets new items, and the table deletes those they replace. A chance of 0.482
        // reads "48.2 %"; a line whose chance is not yet reckoned gets an empty cell.
        choices_->setItem(i, choiceColumn, cell(choice, false, line.mine));
        choices_->setItem(i, expectedColumn, cell(QLocale().toString(line.expected, 'f', 2), true, line.mine));
        choices_->setItem(i, differenceColumn, cell(HintTable::difference(line.difference), true, line.mine));
        choices_->setItem(i, chanceColumn, cell(chance, true, line.mine));
    }
    for (int column : {expectedColumn, differenceColumn, chanceColumn})
        choices_->resizeColumnToContents(column);
    choices_->setUpdatesEnabled(true);
    QStringList heading{QCoreApplication::translate("HintTable", "The final total expected after each choice, best first.")};
    for (const QString& more : {control_.chanceText(), control_.choiceText()}) {
        if (!more.isEmpty())
            heading << more;
    }
    rank_->setText(heading.join(u'\n'));
    setAccessibleDescription(control_.reading());
}

// Beside the game, as the Score Sheet opens, so that the dice and the card stay in view.
void HintTableView::place()
{
    if (!game_)
        return;
    // The game's frame stands in for this window's own, which may not be known before it is first
    // shown. If the frame adds 2 pixels across and 32 down, the room asked for is 382 by 392.
    const QRect gameFrame = game_->frameGeometry();
    const QMargins margins = frameMargins(game_->geometry(), gameFrame);
    const QSize frameExtra = gameFrame.size() - game_->size();
    const QRect frame = besideFrame(game_->screen()->availableGeometry(), gameFrame, windowSize + frameExtra,
                                    windowSize.width() + frameExtra.width());
    // setGeometry takes the area inside the frame, so the margins come off again.
    setGeometry(frame - margins);
}

void HintTableView::closeEvent(QCloseEvent* event)
{
    // Qt would otherwise hide the window by itself and leave the control believing it is still
    // open.
    event->ignore();
    control_.closeBox();
}
