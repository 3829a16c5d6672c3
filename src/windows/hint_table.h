#pragma once

#include "coach/win_chance.h"
#include "expert/choice_ranking.h"
#include "platform/controls.h"
#include "windows/review_chances.h"

#include <memory>
#include <optional>
#include <vector>

// The table of choices ranked: the choices the Expert weighs at one moment of
// a game, best first, each with its expected final OVERALL TOTAL, what it
// gives up against the best and the chooser's chance to win after it, and
// where the choice made stands. Help > Hint shows the moment at play in a
// window of its own beside the game, so that it covers neither the dice nor
// the card; the Score Sheet's review shows a past one. It only shows.
class HintTable : public Form {
public:
    // The best holds shown, beyond which only the chooser's own is added.
    static constexpr std::size_t holdsShown = 10;

    struct Line {
        QString choice;
        double expected = 0;
        double difference = 0;
        bool mine = false;
        // The chooser's chance to win after it, once reckoned.
        std::optional<double> chance;
    };

    HintTable();

    // The dice to keep after the first throw in `at`, `mine` the multiset the
    // chooser holds. `chooser` names them in the rank's line; empty, it is
    // the player at the table.
    void fillHolds(const optimal_policy::Table& table, const win_chance::Position& at,
                   const optimal_policy::Counts& mine, const QString& chooser);
    // The open rows for the final hand in `at`, `mine` the chooser's (0: none yet).
    void fillRows(const optimal_policy::Table& table, const win_chance::Position& at, int mine,
                  const QString& chooser);

    const std::vector<Line>& lines() const { return lines_; }
    // Where the chooser's choice stands: "4th of 18, −2.73".
    const QString& rank() const { return rank_; }
    // A line's choice as the table shows it, the chooser's marked.
    QString shown(const Line& line) const;
    // "Your choice: 4th of 18, −2.73", or with the chooser's name; empty for no choice.
    QString choiceText() const;
    // How far the chances to win are reckoned, and how closely.
    QString chanceText() const;
    // For a screen reader: the best three, then the rank.
    QString reading() const;
    // Hidden, its chances no longer reckoned.
    void closeBox() override;
    // For the tests: until every line's chance is reckoned and shown.
    void waitForChances();

    static QString difference(double points);
    // "4th of 18, −2.73"; empty for no choice.
    static QString rankText(const choice_ranking::Rank& rank);

private:
    void fill(std::vector<Line> lines, const choice_ranking::Rank& mine, const QString& chooser,
              const optimal_policy::Table& table, std::vector<win_chance::Position> after);
    void chancesArrived();

    std::vector<Line> lines_;
    QString rank_;
    QString chooser_;
    int seat_ = 0; // the chooser's
    std::vector<win_chance::Chances> chances_;
    // Its worker starts with the first table filled.
    std::unique_ptr<ReviewChances> reckoning_;
};
