#include "platform/views/menu_bar_view.h"

#include <QMenuBar>

MenuItemView::MenuItemView(MenuItem& control, QObject* parent) : QAction(parent), AttachedView(control)
{
    connect(this, &QAction::triggered, this, [this] {
        control_.choose();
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

void buildMenuBar(QMenuBar& bar, const Form& form)
{
    for (const Menu* menu : form.menus()) {
        QMenu* shown = bar.addMenu(menu->caption());
        for (Control* child : menu->children()) {
            if (auto* item = dynamic_cast<MenuItem*>(child))
                shown->addAction(new MenuItemView(*item, shown));
        }
    }
}
