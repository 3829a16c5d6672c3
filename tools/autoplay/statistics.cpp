/*
 * Gathers game results into running sums for each seat and turns them into means, deviations and
 * JSON. Only sums, counts and extremes are kept, so memory does not grow with the number of games.
 * Reviewed games have their own count, which the review figures divide by.
 */
#include "statistics.h"

#include <algorithm>

std::vector<int> bonusValues()
{
    std::vector<int> values{0};
    for (const totals::BonusTier& tier : totals::bonusTiers)
        values.push_back(tier.bonus);
    std::sort(values.begin(), values.end());
    return values;
}

// Starts each possible bonus at zero, so the JSON also lists the bonuses that a seat never got.
std::map<int, int> Statistics::Seat::noBonusesYet()
{
    std::map<int, int> counts;
    for (int value : bonusValues())
        counts[value] = 0;
    return counts;
}

#include "rules/card.h"

#include <QJsonArray>

#include <cmath>

void Statistics::add(const GameResult& game)
{
    ++games;
    if (!game.finished) {
        ++unfinished;
        return;
    }
    // The starting value -1 means no finished game yet, so the first one sets the minimum.
    minGameMs = minGameMs < 0 ? game.gameMs : std::min(minGameMs, game.gameMs);
    maxGameMs = std::max(maxGameMs, game.gameMs);
    if (game.grand[1] == game.grand[2])
        ++draws;
    else
        ++seats[game.grand[1] > game.grand[2] ? 1 : 2].wins;
    for (int s = 1; s <= Module1::seats; ++s) {
        Seat& seat = seats[s];
        seat.sum += game.grand[s];
        // Widened to double before multiplying, so the square is not computed in int.
        seat.sumSquares += double(game.grand[s]) * game.grand[s];
        for (int r : card::scoringRows)
            seat.rowSums[r] += game.rows[s][r];
        ++seat.bonus[game.bonus[s]];
        if (!game.lost)
            continue;
        const GameResult::Lost& lost = (*game.lost)[s];
        // The total with the lost points added back: 200 with 12.5 lost by holds and 7.5 by rows
        // gives 220.
        const double recovered = game.grand[s] + lost.holds + lost.rows;
        ++seat.reviewed;
        seat.lostByHolds += lost.holds;
        seat.lostByRows += lost.rows;
        seat.mostLost = std::max(seat.mostLost, lost.holds + lost.rows);
        seat.recovered += recovered;
        seat.recoveredSquares += recovered * recovered;
        seat.luck += lost.luck;
        seat.luckSquares += lost.luck * lost.luck;
    }
}

namespace {

// The population standard deviation from a count, a sum and a sum of squares.
double deviation(int n, double sum, double squares)
{
    if (n == 0)
        return 0;
    const double m = sum / n;
    // Mean of the squares less the square of the mean: for 2 and 4 that is 10 - 9, so the
    // deviation is 1. Rounding can take nearly equal values slightly below zero, and without the
    // clamp the root would be NaN.
    return std::sqrt(std::max(0.0, squares / n - m * m));
}

} // namespace

double Statistics::Seat::sd(int n) const
{
    return deviation(n, sum, sumSquares);
}

QJsonObject Statistics::Seat::reviewJson() const
{
    const int n = reviewed;
    return QJsonObject{
        {"games", n},
        {"holds", n ? lostByHolds / n : 0},
        {"rows", n ? lostByRows / n : 0},
        {"most_in_a_game", mostLost},
        {"total_plus_lost",
         QJsonObject{{"mean", n ? recovered / n : 0}, {"sd", deviation(n, recovered, recoveredSquares)}}},
        {"throw_luck", QJsonObject{{"mean", n ? luck / n : 0}, {"sd", deviation(n, luck, luckSquares)}}},
    };
}

QJsonObject Statistics::Seat::json(int n) const
{
    QJsonObject rows;
    // The row sums are doubles, so the division keeps its fraction; with n at 0 each row is
    // written as 0.
    for (int r : card::scoringRows)
        rows[QString::number(r)] = n ? rowSums[r] / n : 0;
    QJsonObject bonuses;
    for (const auto& [value, count] : bonus)
        bonuses[QString::number(value)] = count;
    return QJsonObject{{"mean", mean(n)}, {"sd", sd(n)}, {"wins", wins}, {"rows", rows}, {"bonus", bonuses}};
}
