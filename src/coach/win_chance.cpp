#include "coach/win_chance.h"

#include "rules/card.h"
#include "rules/totals.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace win_chance {

namespace {

using namespace optimal_policy;

// xoshiro256**: fast, and the same draws from the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (std::uint64_t& word : s_) {
            seed += 0x9e3779b97f4a7c15u;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
            word = z ^ (z >> 31);
        }
    }

    int face()
    {
        return 1 + int(((next() >> 32) * faces) >> 32);
    }

private:
    std::uint64_t next()
    {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }

    std::array<std::uint64_t, 4> s_{};
};

// The keep filled up to a final hand with fresh dice.
int roll(Random& random, int keep)
{
    const dice_keeps::Keeps& k = dice_keeps::keeps();
    while (keep >= dice_keeps::hands)
        keep = k.child[keep][random.face() - 1];
    return keep;
}

// Turns alternate from seat 1, so the other seat has filled as many rows as
// this one, or one more when this is seat 2.
int progressOf(int seat, unsigned filled)
{
    return std::popcount(filled) + (seat == 2 ? 1 : 0);
}

// One seat's game played out from the position to its final total.
int finalTotal(TurnPlans& plans, Random& random, const Position& p, int seat)
{
    SeatState card = p.cards[seat];
    Stage stage = seat == p.atPlay ? p.stage : Stage::beforeFirst;
    const int empty = dice_keeps::indexOf(Counts{});
    const dice_keeps::Keeps& k = dice_keeps::keeps();
    while (card.filled != allFilled) {
        const TurnPlans::Plan& plan = p.plays[seat] == Play::expert
                                          ? plans.expert(card.filled, card.upper)
                                          : plans.classic(card.filled, progressOf(seat, card.filled));
        int final = 0;
        switch (stage) {
        case Stage::beforeFirst:
            final = roll(random, plan.keep[roll(random, empty)]);
            break;
        case Stage::afterFirst:
            final = roll(random, plan.keep[dice_keeps::handOf(p.dice)]);
            break;
        case Stage::afterHold:
            final = roll(random, dice_keeps::indexOf(p.kept));
            break;
        case Stage::afterSecond:
            final = dice_keeps::handOf(p.dice);
            break;
        }
        const int bit = plan.bit[final];
        const int score = k.score[final][bit];
        card.filled |= 1u << bit;
        card.points += score;
        card.upper += bit < states::upperRows ? score : 0;
        stage = Stage::beforeFirst;
    }
    return card.points + totals::bonusFor(std::min(card.upper, upperCap));
}

// For each draw of one seat: its chance against the other seat's draws, a draw counting half.
std::vector<double> against(const std::vector<int>& mine, const std::vector<int>& theirs)
{
    const int most = std::max(*std::ranges::max_element(mine), *std::ranges::max_element(theirs));
    std::vector<double> below(std::size_t(most) + 2); // of theirs: below[t] counts those under t
    for (int t : theirs)
        ++below[std::size_t(t) + 1];
    std::vector<double> at(below);
    for (std::size_t t = 1; t < below.size(); ++t)
        below[t] += below[t - 1];
    std::vector<double> chance;
    chance.reserve(mine.size());
    const double n = double(theirs.size());
    for (int m : mine)
        chance.push_back((below[std::size_t(m)] + at[std::size_t(m) + 1] / 2) / n);
    return chance;
}

struct MeanAndVariance {
    double mean = 0, variance = 0;
};

MeanAndVariance meanAndVariance(const std::vector<double>& x)
{
    double sum = 0, squares = 0;
    for (double v : x) {
        sum += v;
        squares += v * v;
    }
    const double n = double(x.size());
    const double mean = sum / n;
    return {mean, std::max(0.0, squares / n - mean * mean)};
}

} // namespace

Position afterHold(Position p, const Counts& kept)
{
    p.stage = Stage::afterHold;
    p.kept = kept;
    return p;
}

Position afterRow(Position p, int row, int score)
{
    SeatState& card = p.cards[p.atPlay];
    card.filled |= rowBit(row);
    card.points += score;
    card.upper += card::isUpper(row) ? score : 0;
    p.atPlay = p.atPlay == 1 ? 2 : 1;
    p.stage = Stage::beforeFirst;
    return p;
}

Chances of(TurnPlans& plans, const Position& position, int rollouts, std::uint64_t seed)
{
    assert(rollouts > 0);
    // Once both cards are full there is nothing left to draw.
    const bool over = position.cards[1].filled == allFilled && position.cards[2].filled == allFilled;
    rollouts = over ? 1 : rollouts;
    Random random(seed);
    std::array<std::vector<int>, Module1::seats + 1> totals;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        totals[seat].reserve(std::size_t(rollouts));
        for (int r = 0; r < rollouts; ++r)
            totals[seat].push_back(finalTotal(plans, random, position, seat));
    }
    // Each seat's chance is the mean of its draws' chances; the standard error
    // of that mean over both seats' draws is the U-statistic's.
    const MeanAndVariance one = meanAndVariance(against(totals[1], totals[2]));
    const MeanAndVariance two = meanAndVariance(against(totals[2], totals[1]));
    Chances c;
    c.chance[1] = one.mean;
    c.chance[2] = 1 - one.mean;
    c.standardError = std::sqrt(one.variance / rollouts + two.variance / rollouts);
    c.rollouts = over ? 0 : rollouts;
    return c;
}

} // namespace win_chance
