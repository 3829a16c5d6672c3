#include "platform/views/menu_bar_view.h"

#include "platform/input_gate.h"
#include "platform/views/menu_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

namespace {

// Qt gives the focus back to the window's control just after it opens the
// next menu (Right, Left), so a reader would read that control, not the menu
// that opened: once the menu is open, its highlighted command is read again.
void tellHighlighted(QMenu& menu)
{
    QAction* highlighted = menu.activeAction();
    if (!menu.isVisible() || !highlighted)
        return;
    QAccessibleEvent focus(&menu, QAccessible::Focus);
    focus.setChild(int(menu.actions().indexOf(highlighted)));
    QAccessible::updateAccessibility(&focus);
}

// The keys of an open menu as in any program: Space runs the highlighted
// command as Enter does, Escape closes the menu and leaves the menu bar as
// well, so the focus goes back where it was and the next key plays again
// (Qt alone would keep the bar's title highlighted and take that key), and
// F10 opens the first menu afresh, as it does from the window.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* menu = static_cast<QMenu*>(watched);
            QTimer::singleShot(0, menu, [menu] { tellHighlighted(*menu); });
        }
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == Qt::Key_Space) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &enter);
            return true;
        }
        if (key == Qt::Key_F10) {
            QTimer::singleShot(0, &bar_, [bar = &bar_] {
                bar->setActiveAction(nullptr);
                openFirstMenu(*bar);
            });
            return true;
        }
        if (key == Qt::Key_Escape)
            QTimer::singleShot(0, &bar_, [bar = &bar_] { leave(*bar); });
        return QObject::eventFilter(watched, event);
    }

private:
    static void leave(QMenuBar& bar)
    {
        if (QApplication::activePopupWidget() || !bar.hasFocus())
            return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &escape);
    }

    QMenuBar& bar_;
};

} // namespace

MenuItemView::MenuItemView(MenuItem& control, QObject* parent) : QAction(parent), AttachedView(control)
{
    connect(this, &QAction::triggered, this, [this] {
        input_gate::choose(control_);
        setChecked(control_.checked());
    });
    refreshAll({Prop::Caption, Prop::Enabled, Prop::Visible, Prop::Value});
}

void MenuItemView::refresh(Prop changed)
{
    switch (changed) {
    case Prop::Caption:
        // A separator draws its line only; a caption would show as a label.
        setSeparator(control_.isSeparator());
        setText(control_.isSeparator() ? QString() : control_.caption());
        setShortcuts(shortcuts());
        break;
    case Prop::Enabled:
        setEnabled(control_.enabled());
        break;
    case Prop::Visible:
        setVisible(control_.visible());
        break;
    case Prop::Value:
        setCheckable(control_.checkable());
        setChecked(control_.checked());
        break;
    default:
        break;
    }
}

QList<QKeySequence> MenuItemView::shortcuts() const
{
    QList<QKeySequence> keys{QKeySequence(control_.shortcut(), QKeySequence::PortableText)};
    for (const QString& also : control_.alsoKeys())
        keys << QKeySequence(also, QKeySequence::PortableText);
    return keys;
}

void openFirstMenu(QMenuBar& bar)
{
    bar.setActiveAction(bar.actions().value(0));
}

void buildMenuBar(QMenuBar& bar, const Form& form)
{
    auto* keys = new MenuKeys(bar);
    for (const Menu* menu : form.menus()) {
        QMenu* shown = bar.addMenu(menu->caption());
        shown->installEventFilter(keys);
        for (Control* child : menu->children()) {
            if (auto* item = dynamic_cast<MenuItem*>(child))
                shown->addAction(new MenuItemView(*item, shown));
        }
        menu_accessible::follow(*shown);
    }
}
