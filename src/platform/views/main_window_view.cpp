#include "platform/views/main_window_view.h"

#include "platform/input_gate.h"
#include "platform/views/classic_look.h"
#include "platform/views/menu_bar_view.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QResizeEvent>

MainWindowView::MainWindowView(Form& window, const ViewKit& kit) : FormWindow(window, *this)
{
    setWindowTitle(window.caption());
    setWindowIcon(kit.icon);
    setCentralWidget(&client_);
    buildMenuBar(*menuBar(), window);
    // F10 opens the first menu, as Alt and a menu's letter open that menu.
    auto* firstMenu = new QAction(this);
    firstMenu->setShortcut(Qt::Key_F10);
    connect(firstMenu, &QAction::triggered, this, [this] { openFirstMenu(*menuBar()); });
    addAction(firstMenu);
    // The window's size is that of its client area; the menu bar lies above it.
    resize(clientSize() + QSize(0, menuBar()->sizeHint().height()));
    client_.installEventFilter(this);
    start(client_, kit);
    // Only the play area takes the focus, and from the keyboard the controls
    // of the tab order; the game's keys pressed on those are the play area's:
    // a focused button would otherwise click on Space by itself, even under
    // a panel that covers it.
    // Each shows its focus only after the keyboard moved it; a click
    // anywhere in the play area hides it again.
    for (QWidget* view : client_.findChildren<QWidget*>()) {
        view->setFocusPolicy(inTabOrder(*view) ? Qt::TabFocus : Qt::NoFocus);
        classic::showFocusFromKeyboardOnly(*view);
        view->installEventFilter(this);
    }
    // The play area holds the focus between the controls' turns (a click
    // there, a window closed over it) but is no Tab stop of its own, and a
    // reader that finds the focus there hears where it is.
    client_.setFocusPolicy(Qt::ClickFocus);
    client_.setAccessibleName(QCoreApplication::translate("MainWindow", "Board"));
    client_.setFocus();
}

// A window disabled while another is open loses its focus; enabled again,
// it gives the focus back to the play area.
void MainWindowView::refresh(Prop changed)
{
    FormWindow::refresh(changed);
    if ((changed == Prop::Enabled || changed == Prop::Focus) && control_.enabled())
        client_.setFocus();
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &client_ && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        control_.resized(size.width() * twipsPerPixel, size.height() * twipsPerPixel);
    }
    if (event->type() == QEvent::MouseButtonPress && testAttribute(Qt::WA_KeyboardFocusChange)) {
        setAttribute(Qt::WA_KeyboardFocusChange, false);
        if (QWidget* focused = focusWidget())
            focused->update();
    }
    // Watched for its keys: the play area and the controls of the tab order.
    if (event->type() == QEvent::KeyPress && playKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// Keys held with Ctrl or Alt go on to the menus' shortcuts; a key held down
// acts once, as a click does.
bool MainWindowView::playKey(const QKeyEvent& key)
{
    const int code = toKeyCode(key.key());
    const int shift = toShiftCode(key.modifiers());
    if (code == 0 || (shift & (keycodes::ctrlKey | keycodes::altKey)))
        return false;
    if (!key.isAutoRepeat())
        input_gate::key(control_, code, shift);
    return true;
}
