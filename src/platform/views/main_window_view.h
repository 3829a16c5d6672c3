#pragma once

#include "platform/views/form_window.h"

#include <QMainWindow>

// The main window's view: its form's controls in the client area under a
// menu bar of its form's menus; the client area's size goes to the form as
// the user changes it.
class MainWindowView : public QMainWindow, public FormWindow {
public:
    MainWindowView(Form& window, const ViewKit& kit);

protected:
    void closeEvent(QCloseEvent* event) override { closeBox(event); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget client_;
};
