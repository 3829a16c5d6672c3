/*
 * Gives a screen reader objects of its own for menus and their commands. follow() installs the
 * factory accessibleFor() and enters a menu and its commands in a shared set; when Qt asks about
 * an object, the factory answers for those in the set with a MenuAccessible or a
 * CommandAccessible. Menu and command reach each other's interface by asking Qt for it, which
 * leads back to the same factory. Objects leave the set as they are destroyed.
 */
#include "platform/views/menu_accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

namespace {

// The menus and commands followed, for the factory Qt asks.
QSet<const QObject*>& followed()
{
    static QSet<const QObject*> all;
    return all;
}

// Stands for one command, a leaf with no children. Its answers are read from the action and the
// menu when asked, so there is no copy to keep up to date.
class CommandAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CommandAccessible(QMenu& menu, QAction& action) : menu_(&menu), action_(&action) {}

    // Both pointers turn null when their object is deleted. The other methods dereference them and
    // so count on this being true.
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // The ampersand marks the letter pressed with Alt and is not to be read: "&New" becomes
        // "New".
        if (t == QAccessible::Name)
            return action_->text().remove(u'&');
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // actionGeometry() counts from the menu's corner, while a reader expects screen coordinates.
    QRect rect() const override { return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint())); }
    QAccessible::Role role() const override
    {
        if (action_->isSeparator())
            return QAccessible::Separator;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focused = menu_->activeAction() == action_;
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The action interface is a second base at an address of its own, so the cast has to
        // happen before the pointer turns into void*.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        return action_->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override
    {
        // trigger() sends the same signal as choosing the command in the menu, so a reader's press
        // takes the usual path.
        if (name == pressAction() && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu& menu) : QAccessibleWidget(&menu, QAccessible::PopupMenu) {}

    // An index is a place in actions(), separators and hidden commands included; child() and
    // indexOfChild() must count the same way.
    int childCount() const override { return int(menu().actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        // value() gives null for an index out of range, and Qt answers null with no interface.
        return QAccessible::queryAccessibleInterface(menu().actions().value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(menu().actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* at = menu().actionAt(menu().mapFromGlobal(QPoint(x, y)));
        return at ? QAccessible::queryAccessibleInterface(at) : nullptr;
    }
    // The menu's title on the bar, which Qt reads as the menu's item there.
    QAccessibleInterface* parent() const override
    {
        // The menu's place on the bar is that of its menuAction(). A menu whose parent is no menu
        // bar keeps Qt's own answer.
        const auto* bar = qobject_cast<QMenuBar*>(menu().parentWidget());
        QAccessibleInterface* shown = bar ? QAccessible::queryAccessibleInterface(menu().parentWidget()) : nullptr;
        return shown ? shown->child(int(bar->actions().indexOf(menu().menuAction())))
                     : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return own.isEmpty() && t == QAccessible::Name ? menu().title().remove(u'&') : own;
    }

private:
    QMenu& menu() const { return *static_cast<QMenu*>(widget()); }
};

// Qt may ask several times for one object, with the names of its class and base classes; the name
// is ignored and the object decides. Null passes the question on to the next factory.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    if (!followed().contains(object))
        return nullptr;
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new MenuAccessible(*menu);
    // The set holds just menus and their actions, so what is not a menu is an action.
    auto* action = static_cast<QAction*>(object);
    // The nearest menu among the action's parents becomes its menu; an action owned outside a menu
    // gets null.
    for (QObject* up = action->parent(); up; up = up->parent()) {
        if (auto* menu = qobject_cast<QMenu*>(up))
            return new CommandAccessible(*menu, *action);
    }
    return nullptr;
}

void followObject(QObject& object)
{
    followed().insert(&object);
    // Without this, a new object at the same address would be taken for a followed one. The
    // pointer serves as a key alone, as the menu or action part is already gone when destroyed is
    // sent.
    QObject::connect(&object, &QObject::destroyed, [gone = &object] { followed().remove(gone); });
}

} // namespace

namespace menu_accessible {

void follow(QMenu& menu)
{
    // Qt asks the factories installed last first; ours goes in once.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    (void)installed;
    followObject(menu);
    // Commands added to the menu after this call are not followed.
    for (QAction* command : menu.actions())
        followObject(*command);
}

} // namespace menu_accessible
