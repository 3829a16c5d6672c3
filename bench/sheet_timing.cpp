// The Score Sheet's cost to the user-interface thread: opening it from the
// menu in the middle of a game until it is painted, the window built at its
// first opening, as the game builds it, and opened again; following
// a whole game's review (the reckoning alone, and reckoning with the
// window's tables and chart refilled). The game is the usual computer
// against the Expert on virtual time, with no main window shown.
#include "headless_platform.h"
#include "ui_timing.h"
#include "expert/policy_table_file.h"
#include "platform/input_gate.h"
#include "platform/views/view_on_demand.h"
#include "windows/ary.h"
#include "windows/score_sheet.h"
#include "windows/score_sheet_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

void startGame(ary& w)
{
    input_gate::choose(w.newgamex);
    w.setup.Option1.press();
    w.setup.Option3.press();
    w.setup.Command2.onClick();
}

// The chances to win arrive from the worker while the review shows: each
// arrival's refill until painted, in the interface thread's CPU time and
// from the event to the paint.
void timeArrivals(ary& window, QWidget& view, Figures& cpu, Figures& wall)
{
    std::size_t known = window.sheet.winChances().known.size();
    while (known < window.sheet.winChances().wanted) {
        QElapsedTimer t;
        t.start();
        const double started = threadMs();
        QCoreApplication::processEvents();
        const std::size_t now = window.sheet.winChances().known.size();
        if (now == known) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        view.repaint();
        cpu.add(threadMs() - started);
        wall.add(t);
        known = now;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: sheet_timing TABLE RUNS\n", stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[2]));
    HeadlessPlatform services(1);
    ary window(services.platform);
    if (!tableRead(window, argv[1]))
        return 1;
    window.expertSeats = {false, false, true};
    window.show();
    startGame(window);
    // Halfway: thirteen turns played.
    services.clock.advance(2500 + 6500 + 12 * 9000);

    Figures openBuilt, open, openReview, follow, reckon;
    // The window is built at its first opening, as the game builds it.
    auto builtInto = [&window](ScoreSheetView*& built) {
        return [&built, &window] {
            auto view = std::make_unique<ScoreSheetView>(window.sheet);
            built = view.get();
            return view;
        };
    };
    auto opening = [&window](Figures& figures, ScoreSheetView*& view) {
        QElapsedTimer t;
        t.start();
        input_gate::choose(window.sheetx);
        view->repaint();
        QCoreApplication::processEvents();
        figures.add(t);
        window.sheet.closeBox();
        QCoreApplication::processEvents();
    };
    for (int r = 0; r < runs; ++r) {
        ScoreSheetView* built = nullptr;
        ViewOnDemand onDemand(window.sheet, builtInto(built));
        opening(openBuilt, built);
    }
    ScoreSheetView* shown = nullptr;
    ViewOnDemand onDemand(window.sheet, builtInto(shown));
    opening(openBuilt, shown);
    for (int r = 0; r < runs; ++r)
        opening(open, shown);
    ScoreSheetView& view = *shown;
    view.pages().setCurrentIndex(1);
    for (int r = 0; r < runs; ++r)
        opening(openReview, shown);
    services.clock.advance(13 * 9000 + 60000);
    if (!window.look().state.game_over) {
        std::fputs("the game did not end\n", stderr);
        return 1;
    }
    input_gate::choose(window.sheetx);
    QCoreApplication::processEvents();
    Figures arrivals, arrivalsWall;
    timeArrivals(window, view, arrivals, arrivalsWall);
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const auto review = game_review::reckon(*window.expertTable.table(), window.look().record);
        reckon.add(t);
        t.start();
        window.sheet.follow();
        view.repaint();
        follow.add(t);
    }
    std::printf("turns in the record: %zu\n", window.look().record.turns.size());
    openBuilt.print("first opening during the game, the window built at it, until painted");
    open.print("opening again during the game, until painted");
    openReview.print("opening on the review page during the game, until painted");
    reckon.print("review of a whole game, reckoned");
    follow.print("review of a whole game, reckoned and shown in the window");
    arrivals.print("chances to win arriving at the review, each refill until painted, interface thread's CPU");
    arrivalsWall.print("the same, from the event until painted");
    return 0;
}
