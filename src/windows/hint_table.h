#pragma once

#include "expert/choice_ranking.h"
#include "platform/controls.h"
#include "state/module1.h"

#include <vector>

// The hint's table: the choices the Expert weighs at the moment of the
// hint, best first, each with its expected final OVERALL TOTAL and what it
// gives up against the best, and where the player's own choice stands. A
// window of its own beside the game, so that it covers neither the dice
// nor the card; it only shows.
class HintTable : public Form {
public:
    // The best holds shown, beyond which only the player's own is added.
    static constexpr std::size_t holdsShown = 10;

    struct Line {
        QString choice;
        double expected = 0;
        double difference = 0;
        bool mine = false;
    };

    HintTable() : Form(QStringLiteral("Hint: every choice ranked"), 5400, 4800) {}

    // The dice to keep after the first throw, the player's holds as they are.
    void fillHolds(const optimal_policy::Table& table, const Module1& game);
    // The open rows for the final hand, the player's the framed one (0: none).
    void fillRows(const optimal_policy::Table& table, const Module1& game, int framed);

    const std::vector<Line>& lines() const { return lines_; }
    // Where the player's choice stands: "4th of 18, −2.73".
    const QString& rank() const { return rank_; }
    // For a screen reader: the best three, then the rank.
    QString reading() const;
    void closeBox() override { setVisible(false); }

    static QString difference(double points);
    // "4th of 18, −2.73"; empty for no choice.
    static QString rankText(const choice_ranking::Rank& rank);

private:
    void fill(std::vector<Line> lines, const choice_ranking::Rank& mine);

    std::vector<Line> lines_;
    QString rank_;
};
