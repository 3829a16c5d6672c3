#pragma once

#include "platform/views/form_window.h"

#include <QMainWindow>

class ary;

// The main window: the menu bar above a client area of the window's design
// size, which holds the panel. Every resize of the client area reaches the
// window's Resize handler; the window's unload ends the program.
class MainWindowView : public QMainWindow, public FormWindow {
public:
    MainWindowView(ary& window, const QString& programFolder);

    void refresh(Prop changed) override;

protected:
    void closeEvent(QCloseEvent* event) override { closeBox(event); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QAction* command(QMenu* menu, const QString& text, const QKeySequence& key, void (ary::*handler)());

    ary& main_;
    QWidget client_;
};
