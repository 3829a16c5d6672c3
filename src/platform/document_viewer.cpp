#include "platform/document_viewer.h"

#include "platform/views/window_placement.h"
#include "platform/web_browser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// About the size of a page of the instructions at a reading width, where the
// screen has room for it.
constexpr QSize viewerSize(720, 640);

} // namespace

DocumentViewer::DocumentViewer(OpenLink openLink)
    : QWidget(nullptr, Qt::Window)
    , openLink_(std::move(openLink))
    , text_(new QTextBrowser(this))
    , inBrowser_(new QPushButton(QCoreApplication::translate("DocumentViewer", "Open in &Browser")))
{
    text_->setOpenLinks(false);
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(inBrowser_, QDialogButtonBox::ActionRole);
    connect(inBrowser_, &QPushButton::clicked, this, [this] { openInBrowser(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::hide);
}

void DocumentViewer::show(const QString& path, const QWidget* over)
{
    text_->setSource(QUrl::fromLocalFile(path));
    setWindowTitle(text_->documentTitle());
    browser_ = web_browser::forPages();
    inBrowser_->setVisible(!browser_.isEmpty());
    if (!isVisible()) {
        const QRect room = (over ? over->screen() : screen())->availableGeometry();
        // Not yet shown, it has no frame known: the window's over it is alike.
        const QMargins margins = over ? frameMargins(over->geometry(), over->frameGeometry()) : QMargins();
        QRect frame(QPoint(), viewerSize.boundedTo(room.size()).grownBy(margins).boundedTo(room.size()));
        frame.moveCenter(over ? over->frameGeometry().center() : room.center());
        // Whole on the screen, however near its edge the game lies.
        frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())));
        frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
        setGeometry(frame - margins);
    }
    QWidget::show();
    raise();
    activateWindow();
    text_->setFocus();
}

// A link within the document moves to its place, one to another local page
// opens here; a web link goes on.
void DocumentViewer::follow(const QUrl& link)
{
    const QUrl target = text_->source().resolved(link);
    if (link.isRelative() && link.path().isEmpty())
        text_->scrollToAnchor(link.fragment());
    else if (target.isLocalFile())
        text_->setSource(target);
    else
        openLink_(target.toString());
}

void DocumentViewer::openInBrowser()
{
    if (!web_browser::launch(browser_, text_->source().toString()))
        QMessageBox::information(this, windowTitle(), QCoreApplication::translate("DocumentViewer", "The web browser could not be started."));
}
