#pragma once

// What the benches of the user-interface thread share: the times they take,
// and the game they time with the Expert's table read in.
#include "expert/expert_table.h"
#include "windows/ary.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

struct Figures {
    std::vector<double> ms;
    void add(const QElapsedTimer& t) { ms.push_back(t.nsecsElapsed() / 1e6); }
    void add(double milliseconds) { ms.push_back(milliseconds); }
    void print(const char* what)
    {
        std::sort(ms.begin(), ms.end());
        std::printf("%s: median %.3f ms, max %.3f ms over %zu\n", what, ms[ms.size() / 2], ms.back(), ms.size());
    }
};

// Reads the table at `path` to its end, as it is long before a player asks
// for it; false, with the reason on stderr, when it cannot be read.
inline bool tableRead(ary& window, const char* path)
{
    window.expertTable.load(QString::fromLocal8Bit(path));
    if (window.expertTable.wait())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(window.expertTable.error()));
    return false;
}

// The CPU time this thread has used, in ms: what the interface thread spent,
// whatever else shares its core.
inline double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
