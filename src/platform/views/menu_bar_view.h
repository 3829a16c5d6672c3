#pragma once

#include "platform/views/attached_view.h"

#include <QAction>

class QMenuBar;

// A menu command on its window's menu bar: shows the command's caption,
// shortcut, enabled and checked state, and hands a trigger, by menu or
// shortcut, to the command, which decides whether it is taken.
class MenuItemView : public QAction, public AttachedView<MenuItem> {
public:
    MenuItemView(MenuItem& control, QObject* parent);

    void refresh(Prop changed) override;

private:
    // The shown shortcut first, then the others.
    QList<QKeySequence> shortcuts() const;
};

// Fills the menu bar with the form's menus and their commands.
void buildMenuBar(QMenuBar& bar, const Form& form);

// Opens the bar's first menu, none of its commands highlighted (F10).
void openFirstMenu(QMenuBar& bar);
