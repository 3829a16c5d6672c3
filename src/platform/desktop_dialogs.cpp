#include "platform/desktop_dialogs.h"

#include "platform/document_viewer.h"
#include "platform/input_gate.h"
#include "platform/shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

// Room in a title bar beside the title: the window's icon and its buttons.
constexpr int titleBarButtonsPx = 120;
// Qt's message box wraps its text once the box would be wider than half the
// screen, or 500 pixels; a line kept whole leaves room for the box's margins
// beside it, and a title takes two thirds of that.
constexpr int unwrappedBoxPx = 500;
constexpr int boxMarginsPx = 80;

int keptLinePx(const QMessageBox& box)
{
    return std::min(box.screen()->availableGeometry().width() / 2, unwrappedBoxPx) - boxMarginsPx;
}

// A box is at least as wide as a window manager needs to show its whole
// title, however short its text (the end of game's lines are short); the
// title's font is often larger and bolder than the box's.
void fitTitle(QMessageBox& box)
{
    const int titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + titleBarButtonsPx;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A box's title, shortened at its end where it would not fit the box; a
// box without a title carries the program's name.
QString fittedTitle(const QMessageBox& box, const QString& title)
{
    const QString shown = title.isEmpty() ? QCoreApplication::applicationName() : title;
    return box.fontMetrics().elidedText(shown, Qt::ElideRight, keptLinePx(box) * 2 / 3);
}

// The game breaks its lines with a lone carriage return.
QStringList linesOf(const QString& text)
{
    static const QRegularExpression loneReturn(QStringLiteral("\r(?!\n)"));
    return text.split(loneReturn);
}

enum class Lines { Wrapped, KeptWhole };

// The box shows its lines as plain text, each kept to one line where the
// message asks for that; a screen reader reads them whole.
void fill(QMessageBox& box, const QString& title, const QStringList& lines, Lines kept, const QString& spoken)
{
    box.setWindowTitle(fittedTitle(box, title));
    box.setTextFormat(Qt::PlainText);
    QStringList shown = lines;
    if (kept == Lines::KeptWhole) {
        for (QString& line : shown)
            line = box.fontMetrics().elidedText(line, Qt::ElideRight, keptLinePx(box));
    }
    box.setText(shown.join(u'\n'));
    // A reader reads the box's text as its label's name: the lines whole, or
    // what the box has to say in place of what it shows.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(spoken.isEmpty() ? lines.join(u'\n') : spoken);
}

int showBox(const QString& title, const QStringList& lines, Lines kept, const QString& spoken,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    fill(box, title, lines, kept, spoken);
    box.setStandardButtons(buttons);
    fitTitle(box);
    const input_gate::ModalBox open;
    return box.exec();
}

} // namespace

DesktopDialogs::DesktopDialogs(Shell& shell) : shell_(shell) {}
DesktopDialogs::~DesktopDialogs() = default;

bool DesktopDialogs::askYesNo(const QString& title, const QString& text)
{
    return showBox(title, linesOf(text), Lines::Wrapped, QString(), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

int DesktopDialogs::choose(const QString& title, const QString& text, const QStringList& choices, int cancel)
{
    QMessageBox box(QApplication::activeWindow());
    fill(box, title, linesOf(text), Lines::Wrapped, QString());
    std::vector<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons.push_back(box.addButton(choice, QMessageBox::ActionRole));
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons[std::size_t(cancel)]);
    fitTitle(box);
    const input_gate::ModalBox open;
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return pressed == buttons.end() ? cancel : int(pressed - buttons.begin());
}

void DesktopDialogs::inform(const QString& title, const QString& text, const QString& spoken)
{
    showBox(title, linesOf(text), Lines::Wrapped, spoken, QMessageBox::Ok);
}

void DesktopDialogs::informLines(const QString& title, const QStringList& lines, const QString& spoken)
{
    showBox(title, lines, Lines::KeptWhole, spoken, QMessageBox::Ok);
}

void DesktopDialogs::showDocument(const QString& path)
{
    if (!QFileInfo(path).isReadable()) {
        inform(QString(), QCoreApplication::translate("Dialogs", "The document %1 cannot be read.").arg(path));
        return;
    }
    if (!viewer_) {
        viewer_ = std::make_unique<DocumentViewer>([this](const QString& address) {
            shell_.open(address, [this, address] {
                inform(QString(), QCoreApplication::translate("Dialogs", "This desktop could not open the address %1.").arg(address));
            });
        });
    }
    viewer_->show(path, QApplication::activeWindow());
}
