#pragma once

// The least a Qt Widgets program can do to look like the game from outside:
// a frameless splash, then a main window with a menu bar once the splash has
// had its time. The bare programs the game's figures are read against build
// on it, with the same compiler, flags and Qt.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace bare {

// As long as the game's splash stays up, and the game's window sizes.
inline constexpr int splashMs = 1500;
inline constexpr QSize splashSize{316, 216};
inline constexpr QSize mainSize{632, 433};

struct Windows {
    QWidget splash{nullptr, Qt::SplashScreen | Qt::FramelessWindowHint};
    QMainWindow main;

    // Shows the splash, then the main window; shown runs once it is.
    explicit Windows(std::function<void()> shown = {})
    {
        splash.setFixedSize(splashSize);
        splash.show();
        main.setWindowTitle(QStringLiteral("Bare Qt window"));
        main.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), qApp, &QApplication::quit);
        main.resize(mainSize);
        QTimer::singleShot(splashMs, &main, [this, shown] {
            splash.hide();
            main.show();
            if (shown)
                shown();
        });
    }
};

} // namespace bare
