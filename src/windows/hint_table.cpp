#include "windows/hint_table.h"

#include "rules/card.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

QString ordinal(int n)
{
    const int tens = n % 100;
    //: A place in a ranking: 1st, 2nd, 3rd, 4th, 11th, 21st …; each form a translation of its own.
    const char* place = tens >= 11 && tens <= 13 ? QT_TRANSLATE_NOOP("HintTable", "%1th")
                        : n % 10 == 1            ? QT_TRANSLATE_NOOP("HintTable", "%1st")
                        : n % 10 == 2            ? QT_TRANSLATE_NOOP("HintTable", "%1nd")
                        : n % 10 == 3            ? QT_TRANSLATE_NOOP("HintTable", "%1rd")
                                                 : QT_TRANSLATE_NOOP("HintTable", "%1th");
    return QCoreApplication::translate("HintTable", place).arg(QLocale().toString(n));
}

QString keptText(const optimal_policy::Counts& kept)
{
    QStringList faces;
    for (int face = 1; face < int(kept.size()); ++face) {
        for (int i = 0; i < kept[std::size_t(face)]; ++i)
            faces << QLocale().toString(face);
    }
    if (faces.isEmpty())
        return QCoreApplication::translate("HintTable", "Throw all five again");
    //: A hold: %1 the faces kept, apart by spaces, as "Keep 6 6".
    return QCoreApplication::translate("HintTable", "Keep %1").arg(faces.join(u' '));
}

QString rowText(const choice_ranking::RankedRow& row)
{
    //: A row to score: %1 the row, %2 its points, as "Chance for 21".
    return QCoreApplication::translate("HintTable", "%1 for %2").arg(card::caption(row.row), QLocale().toString(row.score));
}

} // namespace

HintTable::HintTable() : Form(QCoreApplication::translate("HintTable", "Hint: every choice ranked"), 5400, 4800) {}

QString HintTable::difference(double points)
{
    if (points == 0)
        return QLocale().toString(0);
    return QChar(0x2212) + QLocale().toString(-points, 'f', 2);
}

void HintTable::fillHolds(const optimal_policy::Table& table, const win_chance::Position& at,
                          const optimal_policy::Counts& mine, const QString& chooser)
{
    const auto ranked = choice_ranking::holds(table, at.cards[std::size_t(at.atPlay)], at.dice);
    std::vector<Line> lines;
    std::vector<win_chance::Position> after;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const bool isMine = ranked[i].kept == mine;
        if (i >= holdsShown && !isMine)
            continue;
        lines.push_back({keptText(ranked[i].kept), ranked[i].expected, ranked[i].difference, isMine, {}});
        after.push_back(win_chance::afterHold(at, ranked[i].kept));
    }
    seat_ = at.atPlay;
    fill(std::move(lines), choice_ranking::rankOf(ranked, mine), chooser, table, std::move(after));
}

void HintTable::fillRows(const optimal_policy::Table& table, const win_chance::Position& at, int mine,
                         const QString& chooser)
{
    const auto ranked = choice_ranking::rows(table, at.cards[std::size_t(at.atPlay)], at.dice);
    std::vector<Line> lines;
    std::vector<win_chance::Position> after;
    for (const auto& row : ranked) {
        lines.push_back({rowText(row), row.expected, row.difference, row.row == mine, {}});
        after.push_back(win_chance::afterRow(at, row.row, row.score));
    }
    seat_ = at.atPlay;
    fill(std::move(lines), mine != 0 ? choice_ranking::rankOf(ranked, mine) : choice_ranking::Rank{}, chooser, table,
         std::move(after));
}

QString HintTable::rankText(const choice_ranking::Rank& rank)
{
    if (rank.rank == 0)
        return QString();
    //: %1: the place, as "4th"; %2: how many choices there are; %3: the points given up, as "−2.73".
    return QCoreApplication::translate("HintTable", "%1 of %2, %3")
        .arg(ordinal(rank.rank), QLocale().toString(rank.count), difference(rank.difference));
}

// The lines show at once; their chances follow from the worker.
void HintTable::fill(std::vector<Line> lines, const choice_ranking::Rank& mine, const QString& chooser,
                     const optimal_policy::Table& table, std::vector<win_chance::Position> after)
{
    lines_ = std::move(lines);
    rank_ = rankText(mine);
    chooser_ = chooser;
    if (!reckoning_)
        reckoning_ = std::make_unique<ReviewChances>([this] { chancesArrived(); });
    reckoning_->follow(table, std::move(after));
    chancesArrived();
}

void HintTable::chancesArrived()
{
    chances_ = reckoning_->known();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i].chance = i < chances_.size() ? std::optional(chances_[i].chance[std::size_t(seat_)]) : std::nullopt;
    changed(Prop::Value);
}

void HintTable::closeBox()
{
    if (reckoning_)
        reckoning_->forget();
    setVisible(false);
}

void HintTable::waitForChances()
{
    reckoning_->wait();
    chancesArrived();
}

QString HintTable::shown(const Line& line) const
{
    if (!line.mine)
        return line.choice;
    //: The player's own choice in the table.
    return chooser_.isEmpty() ? QCoreApplication::translate("HintTable", "%1 (yours)").arg(line.choice)
                              //: A player's choice in the table; %2: the player's name.
                              : QCoreApplication::translate("HintTable", "%1 (%2's)").arg(line.choice, chooser_);
}

QString HintTable::choiceText() const
{
    if (rank_.isEmpty())
        return QString();
    //: %1: where the choice stands, as "4th of 18, −2.73".
    return chooser_.isEmpty() ? QCoreApplication::translate("HintTable", "Your choice: %1").arg(rank_)
                              //: %1: the player's name; %2: where the choice stands, as "4th of 18, −2.73".
                              : QCoreApplication::translate("HintTable", "%1's choice: %2").arg(chooser_, rank_);
}

QString HintTable::chanceText() const
{
    if (lines_.empty())
        return QString();
    if (chances_.size() < lines_.size())
        return QCoreApplication::translate("HintTable", "The chances to win after each choice are being reckoned.");
    const auto widest = std::max_element(chances_.begin(), chances_.end(), [](const auto& a, const auto& b) {
        return a.standardError < b.standardError;
    });
    if (widest->rollouts == 0)
        return QCoreApplication::translate("HintTable", "The chances to win are exact: the game is over after each choice.");
    //: %1: the games played out (a large number); %2: the error in percent, as "0.61".
    return QCoreApplication::translate("HintTable", "Each chance to win is from %1 games played out, with a standard error of at most %2 %.")
        .arg(QLocale().toString(widest->rollouts), QLocale().toString(100 * widest->standardError, 'f', 2));
}

QString HintTable::reading() const
{
    QStringList best;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, lines_.size()); ++i)
        //: A choice and its expected final score, as "Keep 6 6, 187.4".
        best << QCoreApplication::translate("HintTable", "%1, %2").arg(lines_[i].choice, QLocale().toString(lines_[i].expected, 'f', 1));
    //: For a screen reader: %1 the best three choices with their expected final scores, apart by "; ".
    const QString read = QCoreApplication::translate("HintTable", "Best: %1.").arg(best.join(QCoreApplication::translate("HintTable", "; ")));
    if (rank_.isEmpty())
        return read;
    //: %1: the best choices, the sentence above; %2: the player's choice, as "Your choice: 4th of 18, −2.73".
    return QCoreApplication::translate("HintTable", "%1 %2.").arg(read, choiceText());
}
