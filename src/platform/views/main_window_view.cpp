#include "platform/views/main_window_view.h"

#include "platform/views/key_forwarding.h"
#include "platform/views/menu_bar_view.h"
#include "platform/views/twips.h"

#include <QMenuBar>
#include <QResizeEvent>

MainWindowView::MainWindowView(Form& window, const ViewKit& kit) : FormWindow(window, *this)
{
    setWindowTitle(window.caption());
    setWindowIcon(kit.icon);
    setCentralWidget(&client_);
    buildMenuBar(*menuBar(), window);
    // The window's size is that of its client area; the menu bar lies above it.
    resize(clientSize() + QSize(0, menuBar()->sizeHint().height()));
    client_.installEventFilter(this);
    start(client_, kit);
    new KeyForwarding(window, *this);
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &client_ && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        control_.resized(size.width() * twipsPerPixel, size.height() * twipsPerPixel);
    }
    return QMainWindow::eventFilter(watched, event);
}
