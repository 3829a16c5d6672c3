#include "platform/desktop_dialogs.h"

#include "platform/input_gate.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBrowser>

namespace {

// About the size of a page of the instructions at a reading width.
constexpr QSize viewerSize(720, 640);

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

// A reader reads a box's text as its label's name, where the box has one
// to say in place of what it shows.
void speak(QMessageBox& box, const QString& spoken)
{
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && !spoken.isEmpty())
        label->setAccessibleName(spoken);
}

// The game breaks its lines with a lone carriage return; a box without a
// title carries the program's name.
int showBox(const QString& title, const QString& text, const QString& spoken, QMessageBox::StandardButtons buttons)
{
    static const QRegularExpression loneReturn(QStringLiteral("\r(?!\n)"));
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(loneReturn, QStringLiteral("\n")));
    speak(box, spoken);
    box.setStandardButtons(buttons);
    fitTitle(box);
    const input_gate::ModalBox open;
    return box.exec();
}

// A link within the document moves to its place; any other goes to the
// desktop, and stays inert where the desktop cannot open it.
void follow(QTextBrowser& viewer, const QUrl& link)
{
    if (link.isRelative() && link.path().isEmpty())
        viewer.scrollToAnchor(link.fragment());
    else
        QDesktopServices::openUrl(viewer.source().resolved(link));
}

} // namespace

DesktopDialogs::DesktopDialogs() = default;
DesktopDialogs::~DesktopDialogs() = default;

bool DesktopDialogs::askYesNo(const QString& title, const QString& text)
{
    return showBox(title, text, QString(), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DesktopDialogs::inform(const QString& title, const QString& text, const QString& spoken)
{
    showBox(title, text, spoken, QMessageBox::Ok);
}

void DesktopDialogs::showDocument(const QString& path)
{
    if (!QFileInfo(path).isReadable()) {
        inform(QString(), QStringLiteral("The document %1 cannot be read.").arg(path));
        return;
    }
    if (!viewer_) {
        viewer_ = std::make_unique<QTextBrowser>();
        viewer_->setOpenLinks(false);
        viewer_->resize(viewerSize);
        QTextBrowser& viewer = *viewer_;
        QObject::connect(&viewer, &QTextBrowser::anchorClicked, &viewer,
                         [&viewer](const QUrl& link) { follow(viewer, link); });
    }
    viewer_->setSource(QUrl::fromLocalFile(path));
    viewer_->setWindowTitle(viewer_->documentTitle());
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}
