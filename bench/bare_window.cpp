// The least a Qt Widgets program can do to look like the game from outside:
// a frameless splash, then a main window with a menu bar once the splash has
// had its time. Startup, memory and idle figures of the game are read against
// this one, built by the same compiler with the same flags and Qt.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace {

// As long as the game's splash stays up, and the game's window sizes.
constexpr int splashMs = 1500;
constexpr QSize splashSize{316, 216};
constexpr QSize mainSize{632, 433};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.setFixedSize(splashSize);
    splash.show();

    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Bare Qt window"));
    main.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    main.resize(mainSize);

    QTimer::singleShot(splashMs, [&] {
        splash.hide();
        main.show();
    });
    return QApplication::exec();
}
