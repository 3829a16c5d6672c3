/*
 * Tries the patterns of a hand in a fixed order and writes the dice to keep as die numbers to
 * click. The first pattern that holds decides alone, and a hand that matches none gives an empty
 * list, which keeps nothing. Since a second click frees a die, the order and number of clicks both
 * matter to the result.
 */
#include "classic/hold_strategy.h"

namespace hold_strategy {

namespace {

using evaluation::Counts;

// The lowest face shown exactly this many times, not at least; 0 means none, so callers can use
// the result as a condition.
int faceWithCount(const Counts& c, int count)
{
    for (int f = 1; f <= Module1::faces; ++f) {
        if (c[f] == count)
            return f;
    }
    return 0;
}

bool present(const Counts& c, int from, int length)
{
    // The last face looked at is from + length - 1; the callers here go no higher than 6.
    for (int f = from; f < from + length; ++f) {
        if (c[f] == 0)
            return false;
    }
    return true;
}

// The lowest face of the first run of four in the hand, or 0.
int runOfFour(const Counts& c)
{
    for (int lo = 1; lo <= 3; ++lo) {
        if (present(c, lo, 4))
            return lo;
    }
    return 0;
}

void all(std::vector<int>& out)
{
    for (int n = 1; n <= Module1::dice; ++n)
        out.push_back(n);
}

void showing(std::vector<int>& out, const evaluation::Hand& v, int face)
{
    for (int n = 1; n <= Module1::dice; ++n) {
        if (v[n] == face)
            out.push_back(n);
    }
}

// Hold everything, release what lies outside the run, then release one of
// the two dice that repeat a face of the run.
void run(std::vector<int>& out, const evaluation::Hand& v, int lo)
{
    const int hi = lo + 3;
    all(out);
    for (int n = 1; n <= Module1::dice; ++n) {
        if (v[n] < lo || v[n] > hi)
            out.push_back(n);
    }
    // Four different faces leave one spare die, either outside the run or a repeat within it, so
    // only one is ever released. For 2 3 3 4 5 the clicks are 1 2 3 4 5 2, which leaves dice 1, 3,
    // 4 and 5 held.
    for (int n = 1; n <= 4; ++n) {
        for (int m = n + 1; m <= Module1::dice; ++m) {
            if (v[n] == v[m]) {
                out.push_back(n);
                return;
            }
        }
    }
}

void pairs(std::vector<int>& out, const evaluation::Hand& v, const Counts& c, bool fullHouseOpen)
{
    // Goes from the highest face down: with 2 2 5 5 6 both pairs are held while the full house is
    // open, otherwise only the fives.
    for (int f = Module1::faces; f >= 1; --f) {
        if (c[f] == 2)
            showing(out, v, f);
        if (!fullHouseOpen && !out.empty())
            return;
    }
}

} // namespace

std::vector<int> clicks(const evaluation::Hand& v, const Counts& c, const OpenRows& open)
{
    std::vector<int> out;
    const int lo = runOfFour(c);
    if (open.fiveOfAKind && faceWithCount(c, 5))
        all(out);
    else if (const int four = faceWithCount(c, 4))
        showing(out, v, four);
    else if (open.highStraight && (present(c, 1, 5) || present(c, 2, 5)))
        all(out);
    else if ((open.lowStraight || open.highStraight) && lo)
        run(out, v, lo);
    else if (open.fullHouse && faceWithCount(c, 3) && faceWithCount(c, 2))
        all(out);
    else if (const int three = faceWithCount(c, 3))
        showing(out, v, three);
    else if (faceWithCount(c, 2))
        pairs(out, v, c, open.fullHouse);
    return out;
}

} // namespace hold_strategy
