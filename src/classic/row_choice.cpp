/*
 * Picks a row by a fixed list of preferences, and by highest value only when none of them holds.
 * In preferred the first match wins, so moving a step changes the play; 0 means no row throughout.
 */
#include "classic/row_choice.h"

namespace row_choice {

namespace {

using evaluation::Counts;
using namespace card;

int firstOffered(const Card& card, std::initializer_list<int> rows, auto condition)
{
    for (int r : rows) {
        if (card[r].offered && condition(r))
            return r;
    }
    return 0;
}

int preferred(const Card& card, const Counts& c, int progress)
{
    auto always = [](int) { return true; };
    auto faceCount = [&](short least) { return [&c, least](int f) { return c[f] >= least; }; };
    auto worth = [&](int above) { return [&card, above](int r) { return card[r].value > above; }; };
    for (int r : {fiveOfAKind, highStraight, lowStraight, fullHouse}) {
        if (card[r].offered)
            return r;
    }
    // The bounds of worth are exclusive: a four of a kind worth 16 is passed over here, one worth
    // 17 is taken.
    if (int r = firstOffered(card, {fourOfAKind}, worth(16)))
        return r;
    // Rows 1 to 6 double as face numbers, so a row can index the counts directly.
    if (int r = firstOffered(card, {6, 5, 4, 3, 2, 1}, faceCount(3)))
        return r;
    if (int r = firstOffered(card, {threeOfAKind}, worth(14)))
        return r;
    if (int r = firstOffered(card, {chance}, worth(20)))
        return r;
    if (int r = firstOffered(card, {6, 5, 4, 3}, faceCount(2)))
        return r;
    if (int r = firstOffered(card, {2, 1}, always))
        return r;
    if (progress > 8) {
        if (int r = firstOffered(card, {3, 4, 5, 6, threeOfAKind, fourOfAKind, chance}, always))
            return r;
    }
    // Gives up a row for nothing, the ones first and five of a kind last. This can come before an
    // offer: with only a chance of 18 offered, progress 5 and row 1 empty, row 1 is chosen.
    for (int r : {1, 2, 3, 4, 5, 6, fullHouse, lowStraight, highStraight, threeOfAKind, fourOfAKind, fiveOfAKind}) {
        if (card[r].empty)
            return r;
    }
    return 0;
}

} // namespace

Choice choose(const Card& card, const Counts& c, int progress)
{
    if (int r = preferred(card, c, progress))
        return {r, false};
    Choice best{0, true};
    for (int r : scoringRows) {
        // The test for row 0 lets the first offer in even at value 0; after that a tie keeps the
        // earlier row.
        if (card[r].offered && (best.row == 0 || card[r].value > card[best.row].value))
            best.row = r;
    }
    return best;
}

} // namespace row_choice
