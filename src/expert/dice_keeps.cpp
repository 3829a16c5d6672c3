/*
 * Builds one numbering of the dice multisets and the tables indexed by it. The constructor
 * enumerates and sorts the multisets, fills index, and only then derives children and subkeeps,
 * which look their numbers up through it. indexOf and handOf read the shared result.
 */
#include "expert/dice_keeps.h"

#include <algorithm>

namespace dice_keeps {

namespace {

int code(const Counts& c)
{
    // Each count is at most 5 and so fits one digit: two 1s and a 3 give 2 + 1 * 36 = 38.
    int k = 0;
    for (int f = faces; f >= 1; --f)
        k = k * 6 + c[f];
    return k;
}

int total(const Counts& c)
{
    int n = 0;
    for (int f = 1; f <= faces; ++f)
        n += c[f];
    return n;
}

void enumerate(std::vector<Counts>& out, Counts& c, int face, int left)
{
    if (face > faces) {
        out.push_back(c);
        return;
    }
    for (int n = 0; n <= left; ++n) {
        c[face] = short(n);
        enumerate(out, c, face + 1, left - n);
    }
    c[face] = 0;
}

double arrangements(const Counts& c)
{
    // 5! over the factorial of each count: 2 2 2 5 5 gives 120 / 6 / 2 = 10 of the 7776 throws.
    constexpr std::array<int, dice + 1> factorial{1, 1, 2, 6, 24, 120};
    int n = factorial[dice];
    for (int f = 1; f <= faces; ++f)
        n /= factorial[c[f]];
    return n;
}

// Larger keeps first, so that among equal values the hold keeps more.
void contained(Keeps& k, const Counts& hand, Counts& sub, int face)
{
    if (face > faces) {
        k.subkeeps.push_back(k.index[code(sub)]);
        return;
    }
    for (int n = hand[face]; n >= 0; --n) {
        sub[face] = short(n);
        contained(k, hand, sub, face + 1);
    }
    sub[face] = 0;
}

} // namespace

Keeps::Keeps()
{
    std::vector<Counts> all;
    Counts c{};
    enumerate(all, c, 1, dice);
    // Sorting by size puts the full hands at 0 to 251 and the empty keep last, at 461.
    std::stable_sort(all.begin(), all.end(), [](const Counts& a, const Counts& b) { return total(a) > total(b); });
    for (int k = 0; k < count; ++k) {
        keep[k] = all[k];
        index[code(all[k])] = short(k);
    }
    // Only keeps of fewer than five dice get children, so one more die still has a number.
    for (int k = hands; k < count; ++k) {
        for (int f = 1; f <= faces; ++f) {
            Counts more = keep[k];
            ++more[f];
            child[k][f - 1] = index[code(more)];
        }
    }
    for (int h = 0; h < hands; ++h) {
        probability[h] = arrangements(keep[h]) / 7776.0;
        for (int i = 0; i < scoringRowCount; ++i)
            score[h][i] = short(optimal_policy::rowScore(optimal_policy::cardRows[i], keep[h]));
        for (int i = 0; i < optimal_policy::states::upperRows; ++i) {
            if (std::find(upperScores[i].begin(), upperScores[i].end(), score[h][i]) == upperScores[i].end())
                upperScores[i].push_back(score[h][i]);
        }
        subkeepsAt[h] = int(subkeeps.size());
        Counts sub{};
        // Passes *this because the static in keeps() is still being built at this point.
        contained(*this, keep[h], sub, 1);
    }
    // Closes the last hand's run, so that h + 1 can be read for every hand.
    subkeepsAt[hands] = int(subkeeps.size());
}

const Keeps& keeps()
{
    static const Keeps k;
    return k;
}

int indexOf(const Counts& c)
{
    return keeps().index[code(c)];
}

int handOf(const optimal_policy::Hand& hand)
{
    return indexOf(evaluation::count(hand));
}

} // namespace dice_keeps
