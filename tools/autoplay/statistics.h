#pragma once

#include "game_result.h"

#include "rules/totals.h"

#include <QJsonObject>

#include <map>
#include <vector>

// The bonuses a seat can get, lowest first: none, then each tier's.
std::vector<int> bonusValues();

// Running sums over many games, per seat.
class Statistics {
public:
    void add(const GameResult& game);

    int games = 0;
    int draws = 0;
    int unfinished = 0;
    long long minGameMs = -1, maxGameMs = 0;

    struct Seat {
        double sum = 0, sumSquares = 0;
        int wins = 0;
        std::array<double, Module1::rows + 1> rowSums{};
        std::map<int, int> bonus = noBonusesYet();
        // Over the reviewed games: the points lost by holds and by rows, the
        // most lost in one game, the final total plus the points lost, whose
        // mean is the Expert's expected total, and the luck, whose mean is 0.
        int reviewed = 0;
        double lostByHolds = 0, lostByRows = 0, mostLost = 0;
        double recovered = 0, recoveredSquares = 0;
        double luck = 0, luckSquares = 0;
        QJsonObject reviewJson() const;

        double mean(int games) const { return games ? sum / games : 0; }
        double sd(int games) const;
        QJsonObject json(int games) const;
        static std::map<int, int> noBonusesYet();
    };
    std::array<Seat, Module1::seats + 1> seats;
};
