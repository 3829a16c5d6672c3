#include "platform/desktop_dialogs.h"

#include "platform/document_viewer.h"
#include "platform/input_gate.h"
#include "platform/shell.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Room in a title bar beside the title: the window's icon and its buttons.
constexpr int titleBarButtonsPx = 120;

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

// The game breaks its lines with a lone carriage return; a box without a
// title carries the program's name.
int showBox(const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    static const QRegularExpression loneReturn(QStringLiteral("\r(?!\n)"));
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(loneReturn, QStringLiteral("\n")));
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
    return showBox(title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DesktopDialogs::inform(const QString& title, const QString& text)
{
    showBox(title, text, QMessageBox::Ok);
}

void DesktopDialogs::showDocument(const QString& path)
{
    if (!QFileInfo(path).isReadable()) {
        inform(QString(), QStringLiteral("The document %1 cannot be read.").arg(path));
        return;
    }
    if (!viewer_) {
        viewer_ = std::make_unique<DocumentViewer>([this](const QString& address) {
            shell_.open(address, [this, address] {
                inform(QString(), QStringLiteral("This desktop could not open the address %1.").arg(address));
            });
        });
    }
    viewer_->show(path, QApplication::activeWindow());
}
