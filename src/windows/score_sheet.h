#pragma once

#include "expert/expert_table.h"
#include "expert/game_review.h"
#include "platform/controls.h"
#include "rules/card.h"
#include "state/game_events.h"
#include "windows/hint_table.h"
#include "windows/review_chances.h"

#include <functional>
#include <optional>
#include <vector>

// The Score Sheet window: both seats' cards side by side and every decision
// of the game weighed against the Expert's, read from the game record. It
// shows the game and never changes it; it stays open while the game goes on.
class ScoreSheet : public Form {
public:
    ScoreSheet(const Module1& game, const GameRecord& record, const ExpertTable& table);

    // The game moved on: a shown sheet follows it at once.
    void follow() const
    {
        if (visible())
            changed(Prop::Value);
    }
    // Follows the events that change what it shows; a decision chosen in
    // the review goes with its game.
    struct Following : GameEvents {
        explicit Following(ScoreSheet& sheet) : sheet(sheet) {}
        void gameBegins(const Module1&) override
        {
            sheet.chosen_.closeBox();
            sheet.follow();
        }
        void thrown(const Module1&) override { sheet.follow(); }
        void committed(const Module1&, int) override { sheet.follow(); }
        void turnPassed(const Module1&) override { sheet.follow(); }
        void gameCleared(const Module1&) override
        {
            sheet.chosen_.closeBox();
            sheet.follow();
        }
        ScoreSheet& sheet;
    };
    Following following{*this};

    // The seat's name, or "Seat n" while no game is on the sheet.
    QString name(int seat) const;
    card::Column column(int seat) const;
    // The row the seat committed in the turn now passing, green on the card
    // until the turn changes; 0 when there is none.
    int passingRow(int seat) const;
    // The seat whose turn it is, 0 when no game is in play.
    int seatAtPlay() const;
    // The game on the sheet has ended.
    bool over() const;
    // The seat ahead on the grand totals, 0 when they are level.
    int leader() const;
    // Where the game stands, in one line.
    QString standing() const;
    // The review, or nothing while the Expert's table is read or when it is missing.
    std::optional<game_review::Review> review() const;
    QString reviewUnavailable() const;
    // The review's turns of both seats as they were played, the record's order.
    std::vector<const game_review::Turn*> inPlay(const game_review::Review& review) const;

    // A decision of the review, chosen: `chosen()` shows every choice ranked
    // at its moment and a screen reader hears the best three and its rank.
    // A decision still to come shows nothing.
    enum class Moment { hold, row };
    void choose(std::size_t turn, Moment moment);
    HintTable& chosen() { return chosen_; }
    // Each seat's chance to win after every throw and decision, as far as
    // the worker has reckoned them; asking while the sheet shows and the
    // table is ready starts the reckoning of what is new.
    // With each turn's decisions' costs in the chooser's chance to win: the
    // Expert's choice's chance less the choice made's, 0 where they agree,
    // known once both are reckoned.
    struct ChanceCosts {
        std::optional<double> hold, row;
    };
    struct WinChances {
        std::vector<win_chance::Chances> known;
        std::size_t wanted = 0;
        std::vector<ChanceCosts> costs; // by turn of the record
    };
    WinChances winChances() const;
    // Runs when chances arrive while the sheet shows, for what shows them alone.
    std::function<void()> chancesArrived;
    // For the tests: until every position asked for is reckoned.
    void waitForChances() { chances_.wait(); }
    // The seat's upper rows toward the bonus: their points so far, against
    // three of each face in the rows filled.
    struct UpperProgress {
        int points = 0;
        int par = 0;
        int filled = 0;
    };
    UpperProgress upper(int seat) const;
    // The same in words, with what the next tier of the bonus still needs.
    QString upperText(int seat) const;
    // The game on the sheet was played, at least in part, with the coach on.
    bool coached() const { return coached_; }
    void setCoached(bool on)
    {
        coached_ = on;
        follow();
    }

private:
    bool onSheet() const;
    const optimal_policy::Table* readyTable() const;

    const Module1& game_;
    const GameRecord& record_;
    const ExpertTable& table_;
    bool coached_ = false;
    HintTable chosen_;
    // Kept between showings so that only new positions are reckoned.
    mutable ReviewChances chances_{[this] {
        if (visible() && chancesArrived)
            chancesArrived();
    }};
};
