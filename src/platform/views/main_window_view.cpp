#include "platform/views/main_window_view.h"

#include "platform/views/qt_style.h"
#include "platform/views/twips.h"
#include "platform/views/window_icon.h"
#include "windows/ary.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QResizeEvent>

MainWindowView::MainWindowView(ary& window, const QString& programFolder)
    : FormWindow(window, *this), main_(window)
{
    setWindowTitle(window.caption());
    setWindowIcon(windowIcon());
    fillBackground(client_, window.backColor);
    setCentralWidget(&client_);
    buildMenus();
    // The window's size is that of its client area; the menu bar lies above it.
    resize(clientSize() + QSize(0, menuBar()->sizeHint().height()));
    client_.installEventFilter(this);
    start(&client_, programFolder);
}

void MainWindowView::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    command(file, QStringLiteral("New Game"), QKeySequence(Qt::Key_F2), &ary::newgamex_Click);
    file->addSeparator();
    command(file, QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_X), &ary::exitx_Click);
    file->addSeparator();
    QAction* expert = command(file, QStringLiteral("Expert Computer"), QKeySequence(), &ary::expertx_Click);
    expert->setCheckable(true);
    // The item shows the window's choice, whatever the click did to it.
    connect(expert, &QAction::triggered, this, [this, expert] {
        expert->setChecked(main_.expertChecked());
        expert->setEnabled(!main_.expertUnavailable);
    });
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    command(help, QStringLiteral("Instructions"), QKeySequence(Qt::CTRL | Qt::Key_I), &ary::instx_Click);
    help->addSeparator();
    command(help, QStringLiteral("About"), QKeySequence(Qt::CTRL | Qt::Key_A), &ary::aboutx_Click);
}

// A disabled window takes no commands, by menu or by shortcut.
QAction* MainWindowView::command(QMenu* menu, const QString& text, const QKeySequence& key, void (ary::*handler)())
{
    QAction* action = menu->addAction(text);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, [this, handler] {
        if (main_.enabled())
            (main_.*handler)();
    });
    return action;
}

void MainWindowView::refresh(Prop changed)
{
    const bool unloaded = changed == Prop::Visible && isVisible() && !main_.loaded();
    FormWindow::refresh(changed);
    if (unloaded)
        QCoreApplication::exit(0);
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &client_ && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        main_.resized(size.width() * twipsPerPixel, size.height() * twipsPerPixel);
    }
    return QMainWindow::eventFilter(watched, event);
}
