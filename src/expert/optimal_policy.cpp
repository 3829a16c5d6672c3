#include "expert/optimal_policy.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace optimal_policy {

namespace {

using states::upperRows; // the low bits of a filled set
constexpr int hands = 252; // multisets of five faces
constexpr int keeps = 462; // multisets of zero to five faces
constexpr int codes = 6 * 6 * 6 * 6 * 6 * 6;

int code(const Counts& c)
{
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

// Every multiset of kept dice, the five-dice hands first and smaller keeps
// after, so that a keep's children (one more die) always come before it.
struct Combinatorics {
    std::array<Counts, keeps> keep{};
    std::array<std::array<short, faces>, keeps> child{};
    std::array<short, codes> index{};
    std::array<double, hands> probability{};
    std::array<std::array<short, scoringRowCount>, hands> score{};
    std::array<std::vector<int>, upperRows> upperScores; // per upper row, every score a hand makes in it
    std::vector<short> subkeeps;             // per hand, every keep it contains
    std::array<int, hands + 1> subkeepsAt{}; // hand h's run in subkeeps

    Combinatorics()
    {
        std::vector<Counts> all;
        Counts c{};
        enumerate(all, c, 1, dice);
        std::stable_sort(all.begin(), all.end(), [](const Counts& a, const Counts& b) { return total(a) > total(b); });
        for (int k = 0; k < keeps; ++k) {
            keep[k] = all[k];
            index[code(all[k])] = short(k);
        }
        for (int k = hands; k < keeps; ++k) {
            for (int f = 1; f <= faces; ++f) {
                Counts more = keep[k];
                ++more[f];
                child[k][f - 1] = index[code(more)];
            }
        }
        for (int h = 0; h < hands; ++h) {
            probability[h] = arrangements(keep[h]) / 7776.0;
            for (int i = 0; i < scoringRowCount; ++i)
                score[h][i] = short(rowScore(cardRows[i], keep[h]));
            for (int i = 0; i < upperRows; ++i) {
                if (std::find(upperScores[i].begin(), upperScores[i].end(), score[h][i]) == upperScores[i].end())
                    upperScores[i].push_back(score[h][i]);
            }
            subkeepsAt[h] = int(subkeeps.size());
            Counts sub{};
            contained(keep[h], sub, 1);
        }
        subkeepsAt[hands] = int(subkeeps.size());
    }

    void enumerate(std::vector<Counts>& out, Counts& c, int face, int left)
    {
        if (face > faces) {
            out.push_back(c);
            return;
        }
        for (int n = 0; n <= left; ++n) {
            c[face] = n;
            enumerate(out, c, face + 1, left - n);
        }
        c[face] = 0;
    }

    // Larger keeps first, so that among equal values the hold keeps more.
    void contained(const Counts& hand, Counts& sub, int face)
    {
        if (face > faces) {
            subkeeps.push_back(index[code(sub)]);
            return;
        }
        for (int n = hand[face]; n >= 0; --n) {
            sub[face] = n;
            contained(hand, sub, face + 1);
        }
        sub[face] = 0;
    }

    static double arrangements(const Counts& c)
    {
        constexpr std::array<int, dice + 1> factorial{1, 1, 2, 6, 24, 120};
        int n = factorial[dice];
        for (int f = 1; f <= faces; ++f)
            n /= factorial[c[f]];
        return n;
    }
};

const Combinatorics& combinatorics()
{
    static const Combinatorics c;
    return c;
}

int capped(int upper)
{
    return std::min(upper, upperCap);
}

// The open rows and what is still to come once each is committed, looked up
// once a turn rather than once a hand: a lower row leaves the upper subtotal
// as it is, an upper row moves it by the score it takes.
struct Successors {
    static constexpr int mostUpperScore = dice * faces;
    struct Lower {
        int row;
        double after;
    };
    struct Upper {
        int row;
        std::array<double, mostUpperScore + 1> after; // by the score taken
    };
    std::vector<Upper> upper;
    std::vector<Lower> lower;

    Successors(const Table& table, unsigned filled, int subtotal)
    {
        for (int i = 0; i < scoringRowCount; ++i) {
            const unsigned next = filled | (1u << i);
            if (next == filled)
                continue;
            if (i >= upperRows) {
                lower.push_back({i, table.at(next, subtotal)});
                continue;
            }
            Upper& u = upper.emplace_back(Upper{i, {}});
            for (int s : combinatorics().upperScores[i])
                u.after[s] = table.at(next, capped(subtotal + s));
        }
    }
};

// The expected points to come for every keep of this turn, the five-dice
// keeps being the final hands scored in their best open row.
void turnValues(const Table& table, unsigned filled, int upper, std::array<double, keeps>& value)
{
    const Combinatorics& k = combinatorics();
    const Successors successors(table, filled, upper);
    for (int h = 0; h < hands; ++h) {
        const auto& score = k.score[h];
        double best = -std::numeric_limits<double>::infinity();
        for (const Successors::Upper& u : successors.upper)
            best = std::max(best, score[u.row] + u.after[score[u.row]]);
        for (const Successors::Lower& l : successors.lower)
            best = std::max(best, score[l.row] + l.after);
        value[h] = best;
    }
    for (int n = hands; n < keeps; ++n) {
        double sum = 0;
        for (short c : k.child[n])
            sum += value[c];
        value[n] = sum / faces;
    }
}

int bestKeep(const std::array<double, keeps>& value, int hand)
{
    const Combinatorics& k = combinatorics();
    int best = k.subkeeps[k.subkeepsAt[hand]];
    for (int s = k.subkeepsAt[hand] + 1; s < k.subkeepsAt[hand + 1]; ++s) {
        if (value[k.subkeeps[s]] > value[best])
            best = k.subkeeps[s];
    }
    return best;
}

int handOf(const Hand& hand)
{
    return combinatorics().index[code(evaluation::count(hand))];
}

// The dice of the best keep for this first throw, and what it is worth.
Hold holdOf(const std::array<double, keeps>& value, const SeatState& seat, const Hand& first)
{
    const int keep = bestKeep(value, handOf(first));
    Counts left = combinatorics().keep[keep];
    Hold hold;
    for (int n = 1; n <= dice; ++n) {
        hold.keep[n] = left[first[n]] > 0;
        left[first[n]] -= hold.keep[n] ? 1 : 0;
    }
    hold.expected = seat.points + value[keep];
    return hold;
}

// The final total expected after scoring s in the open row at bit i.
double afterRow(const Table& table, const SeatState& seat, int s, int i)
{
    const int next = i < upperRows ? capped(seat.upper + s) : capped(seat.upper);
    return seat.points + s + table.at(seat.filled | (1u << i), next);
}

} // namespace

int rowScore(int row, const Counts& c)
{
    evaluation::Rows open;
    open[row] = true;
    const short offered = evaluation::offers(c, open)[row];
    return offered == evaluation::noOffer ? 0 : offered;
}

unsigned rowBit(int cardRow)
{
    const auto at = std::find(cardRows.begin(), cardRows.end(), cardRow);
    return 1u << (at - cardRows.begin());
}

Table solve()
{
    const Combinatorics& k = combinatorics();
    const auto reach = states::reachableUppers();
    auto values = std::make_shared<std::vector<double>>(states::count);
    Table table{values->data(), values};
    for (int u = 0; u < upperValues; ++u) {
        if (reach[allFilled % states::upperSets][u])
            (*values)[states::index(allFilled, u)] = totals::bonusFor(u);
    }
    std::array<double, keeps> value{};
    // A filled set's successors all have more bits, so they are higher numbers.
    for (unsigned filled = allFilled; filled-- > 0;) {
        for (int u = 0; u < upperValues; ++u) {
            if (!reach[filled % states::upperSets][u])
                continue;
            turnValues(table, filled, u, value);
            double expected = 0;
            for (int h = 0; h < hands; ++h)
                expected += k.probability[h] * value[bestKeep(value, h)];
            (*values)[states::index(filled, u)] = expected;
        }
    }
    return table;
}

Hold bestHold(const Table& table, const SeatState& seat, const Hand& first)
{
    std::array<double, keeps> value{};
    turnValues(table, seat.filled, capped(seat.upper), value);
    return holdOf(value, seat, first);
}

WeighedHold weighHold(const Table& table, const SeatState& seat, const Hand& first,
                      const std::array<bool, dice + 1>& kept)
{
    std::array<double, keeps> value{};
    turnValues(table, seat.filled, capped(seat.upper), value);
    Counts made{};
    for (int n = 1; n <= dice; ++n)
        made[first[n]] += kept[n] ? 1 : 0;
    return {holdOf(value, seat, first), seat.points + value[combinatorics().index[code(made)]]};
}

Row bestRow(const Table& table, const SeatState& seat, const Hand& final)
{
    const auto& scores = combinatorics().score[handOf(final)];
    Row best{0, -std::numeric_limits<double>::infinity()};
    for (int i = 0; i < scoringRowCount; ++i) {
        if (seat.filled & (1u << i))
            continue;
        const double expected = afterRow(table, seat, scores[i], i);
        if (expected > best.expected)
            best = {cardRows[i], expected};
    }
    return best;
}

WeighedRow weighRow(const Table& table, const SeatState& seat, const Hand& final, int row)
{
    const int i = int(std::find(cardRows.begin(), cardRows.end(), row) - cardRows.begin());
    const auto& scores = combinatorics().score[handOf(final)];
    return {bestRow(table, seat, final), afterRow(table, seat, scores[i], i)};
}

double expectedTotal(const Table& table)
{
    return table.at(0, 0);
}

} // namespace optimal_policy
