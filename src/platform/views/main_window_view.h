#pragma once

#include "platform/views/form_window.h"

#include <QMainWindow>

// The main window's view: its form's controls in the client area under a
// menu bar of its form's menus; the client area's size goes to the form as
// the user changes it. The client area is the play area: it alone holds the
// keyboard focus among the controls, so the game's keys come only from it,
// never from an open menu, the menu bar, a box or another window.
class MainWindowView : public QMainWindow, public FormWindow {
public:
    MainWindowView(Form& window, const ViewKit& kit);

    void refresh(Prop changed) override;

protected:
    void closeEvent(QCloseEvent* event) override { closeBox(event); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool playKey(const QKeyEvent& key);

    QWidget client_;
};
