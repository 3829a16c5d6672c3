// The hint's table's cost to the user-interface thread: from Help > Hint
// until its window is painted, at a hold and at a row, in a person's first
// turn against the usual computer on virtual time.
#include "headless_platform.h"
#include "ui_timing.h"
#include "platform/input_gate.h"
#include "windows/ary.h"
#include "windows/hint_table.h"
#include "windows/hint_table_view.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

void timeHint(ary& window, HintTableView& view, Figures& figures)
{
    QElapsedTimer t;
    t.start();
    input_gate::choose(window.hintx);
    view.repaint();
    QCoreApplication::processEvents();
    figures.add(t);
    window.hintTable.closeBox();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: hint_timing TABLE RUNS\n", stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[2]));
    HeadlessPlatform services(1);
    ary window(services.platform);
    if (!tableRead(window, argv[1]))
        return 1;
    HintTableView view(window.hintTable);
    window.show();
    input_gate::choose(window.newgamex);
    window.setup.Option4.press();
    window.setup.Option3.press();
    window.setup.Command2.onClick();
    Figures holds, rows;
    input_gate::pressOn(window.look().roller, 1, 1, 1, 0);
    services.clock.advance(2000);
    for (int r = 0; r < runs; ++r)
        timeHint(window, view, holds);
    input_gate::pressOn(window.look().roller, 1, 1, 1, 0);
    services.clock.advance(2000);
    for (int r = 0; r < runs; ++r)
        timeHint(window, view, rows);
    holds.print("hint's table at a hold, until painted");
    rows.print("hint's table at a row, until painted");
    return 0;
}
