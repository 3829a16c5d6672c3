/*
 * Turns a hand into face counts, then tests those counts against each scoring pattern. A row gets
 * a value only if it is open and the hand qualifies; otherwise it keeps noOffer, which stays
 * distinct from a score of 0.
 */
#include "rules/offers.h"

namespace evaluation {

namespace {

bool hasCount(const Counts& c, auto test)
{
    for (int f = 1; f <= Module1::faces; ++f) {
        if (test(c[f]))
            return true;
    }
    return false;
}

bool run(const Counts& c, int from, int length)
{
    for (int f = from; f < from + length; ++f) {
        if (c[f] < 1)
            return false;
    }
    return true;
}

// Needs exactly three of one face and exactly two of another, so five of a kind doesn't pass.
bool fullHouseIn(const Counts& c)
{
    return hasCount(c, [](short n) { return n == 3; }) && hasCount(c, [](short n) { return n == 2; });
}

} // namespace

Counts count(const Hand& hand)
{
    Counts c{};
    // A die still at 0 lands in c[0], which the scoring never reads.
    for (int n = 1; n <= Module1::dice; ++n)
        ++c[hand[n]];
    return c;
}

Offers offers(const Counts& c, const Rows& open)
{
    int sum = 0;
    for (int f = 1; f <= Module1::faces; ++f)
        sum += f * c[f];
    Offers o;
    o.fill(noOffer);
    auto offer = [&](int row, bool qualifies, int value) {
        if (open[row] && qualifies)
            o[row] = short(value);
    };
    offer(card::fiveOfAKind, hasCount(c, [](short n) { return n == 5; }), 50);
    offer(card::highStraight, run(c, 1, 5) || run(c, 2, 5), 40);
    // Extra dice don't break a run: 1, 2, 3, 4, 4 passes run(c, 1, 4) and offers 30.
    offer(card::lowStraight, run(c, 1, 4) || run(c, 2, 4) || run(c, 3, 4), 30);
    offer(card::fourOfAKind, hasCount(c, [](short n) { return n >= 4; }), sum);
    offer(card::threeOfAKind, hasCount(c, [](short n) { return n >= 3; }), sum);
    offer(card::fullHouse, fullHouseIn(c), 25);
    // The face doubles as the upper row's number: 4, 4, 4, 4, 2 offers 16 in row 4 and 2 in row 2.
    for (int f = Module1::faces; f >= 1; --f)
        offer(f, c[f] >= 1, f * c[f]);
    offer(card::chance, true, sum);
    return o;
}

const QString& faceText(int face)
{
    static const std::array<QString, Module1::faces + 1> texts{
        QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    return texts[face];
}

} // namespace evaluation
