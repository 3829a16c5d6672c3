#include "app/command_line.h"
#include "app/game_views.h"
#include "expert/policy_table_file.h"
#include "media/deferred_sound_device.h"
#include "media/movie_view.h"
#include "platform/desktop_dialogs.h"
#include "platform/desktop_events.h"
#include "platform/desktop_shell.h"
#include "platform/memory_registry.h"
#include "platform/platform.h"
#include "platform/qt_clock.h"
#include "platform/quiet_heap_trim.h"
#include "platform/random.h"
#include "platform/views/form_view.h"
#include "platform/views/main_window_view.h"
#include "platform/views/view_on_demand.h"
#include "windows/language.h"
#include "windows/narration.h"
#include "windows/ary.h"
#include "windows/pictures.h"
#include "windows/hint_table_view.h"
#include "windows/score_sheet_view.h"
#include "windows/splash.h"
#include "windows/window_pictures.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include <memory>
#include <vector>

// Well inside the splash's time, and late enough that the splash is drawn first.
constexpr int mediaStartMs = 300;

// The windows other than the splash, built once the splash is on screen;
// the Score Sheet's only when it first opens, so that a game that never
// shows it carries none of it.
struct Windows {
    Windows(ary& game, const ViewKit& kit)
        : main(game, kit), setup(game.setup, WindowStyle::sizable, kit),
          about(game.about, WindowStyle::fixedDialog, kit), sheet(game.sheet, [this, &form = game.sheet, icon = kit.icon] {
              auto view = std::make_unique<ScoreSheetView>(form, &main);
              view->setWindowIcon(icon);
              return view;
          }),
          hint(game.hintTable, &main)
    {
        hint.setWindowIcon(kit.icon);
    }

    MainWindowView main;
    FormView setup;
    FormView about;
    ViewOnDemand sheet;
    HintTableView hint;
};

int main(int argc, char* argv[])
{
    if (const auto status = command_line::answer(argc, argv))
        return *status;
    std::vector<char*> arguments = command_line::toolkitArguments(argc, argv);
    int toolkitArgc = int(arguments.size()) - 1;
    QApplication app(toolkitArgc, arguments.data());
    QApplication::setApplicationName(QStringLiteral("Quintroll"));
    // The desktop matches the windows to the menu entry by this name: the
    // Wayland app ID; on X11 the window class says the same.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUINTROLL_APP_ID));
    // The main window's unload ends the program, not the last window hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QuietHeapTrim heapTrim(*QAbstractEventDispatcher::instance());
    // Before any window: every text is translated as it is made.
    const QString speaking = language::install(QLocale::system().uiLanguages(), programFolder);

    QtClock clock;
    SystemRandom random;
    DesktopShell shell;
    DesktopDialogs dialogs(shell);
    DeferredSoundDevice sound(programFolder);
    DesktopEvents events;
    MemoryRegistry registry; // this desktop has no system registry
    Platform platform{clock, random, dialogs, shell, sound, events, registry, programFolder};

    ary window(platform);
    window.onUnloaded = [] { QCoreApplication::exit(0); };
    const ViewKit kit = gameViewKit(programFolder, speaking);
    QApplication::setWindowIcon(kit.icon);
    splash title(platform.clock, window);
    auto titleView = std::make_unique<FormView>(title, WindowStyle::splash, kit);
    title.show();
    // The splash never shows again: its window and picture go once it has
    // closed, after the event that closed it.
    title.onUnloaded = [&titleView] {
        QTimer::singleShot(0, [&titleView] {
            titleView.reset();
            forgetWindowPicture(pictures::splash);
        });
    };

    // Whatever the events just handled changed, a screen reader hears it once
    // the game waits for the next. Each reading is made whole from the game,
    // so with no reader listening there is nothing to keep up.
    Narration narration(window.look().state);
    window.events.add(narration);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app,
                     [&window, &narration] {
                         if (QAccessible::isActive()) {
                             window.describeForReader();
                             narration.follow(window.readerScreen);
                         }
                     });

    std::unique_ptr<Windows> windows;
    QTimer::singleShot(0, [&] { windows = std::make_unique<Windows>(window, kit); });
    // The splash stands idle until the main window shows: the sound device
    // starts up and the pictures are checked then, once the splash is on
    // screen, rather than at the first throw or turn change; the Expert's
    // table is checked then too, its reads kept off the way to the splash.
    QTimer::singleShot(mediaStartMs, [&sound, &programFolder, &window, &speaking] {
        window.expertTable.load(programFolder + QLatin1Char('/') + QLatin1String(policy_table_file::fileName));
        sound.prepare();
        MovieView::checkPictures(pictureFolders(programFolder, speaking), qApp->devicePixelRatio());
    });
    return app.exec();
}
