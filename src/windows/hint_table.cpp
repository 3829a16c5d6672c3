#include "windows/hint_table.h"

#include "rules/card.h"

#include <algorithm>

namespace {

QString ordinal(int n)
{
    const int tens = n % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : n % 10 == 1           ? "st"
                         : n % 10 == 2           ? "nd"
                         : n % 10 == 3           ? "rd"
                                                 : "th";
    return QString::number(n) + QLatin1String(suffix);
}

QString keptText(const optimal_policy::Counts& kept)
{
    QStringList faces;
    for (int face = 1; face < int(kept.size()); ++face) {
        for (int i = 0; i < kept[std::size_t(face)]; ++i)
            faces << QString::number(face);
    }
    return faces.isEmpty() ? QStringLiteral("Throw all five again") : QStringLiteral("Keep ") + faces.join(u' ');
}

QString rowText(const choice_ranking::RankedRow& row)
{
    return QStringLiteral("%1 for %2").arg(card::captions[std::size_t(row.row)]).arg(row.score);
}

} // namespace

QString HintTable::difference(double points)
{
    return points == 0 ? QStringLiteral("0") : QChar(0x2212) + QString::number(-points, 'f', 2);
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
    return QStringLiteral("%1 of %2, %3").arg(ordinal(rank.rank)).arg(rank.count).arg(difference(rank.difference));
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
    return chooser_.isEmpty() ? QStringLiteral("%1 (yours)").arg(line.choice)
                              : QStringLiteral("%1 (%2's)").arg(line.choice, chooser_);
}

QString HintTable::choiceText() const
{
    if (rank_.isEmpty())
        return QString();
    return chooser_.isEmpty() ? QStringLiteral("Your choice: %1").arg(rank_)
                              : QStringLiteral("%1's choice: %2").arg(chooser_, rank_);
}

QString HintTable::chanceText() const
{
    if (lines_.empty())
        return QString();
    if (chances_.size() < lines_.size())
        return QStringLiteral("The chances to win after each choice are being reckoned.");
    const auto widest = std::max_element(chances_.begin(), chances_.end(), [](const auto& a, const auto& b) {
        return a.standardError < b.standardError;
    });
    if (widest->rollouts == 0)
        return QStringLiteral("The chances to win are exact: the game is over after each choice.");
    return QStringLiteral("Each chance to win is from %1 games played out, with a standard error of at most %2 %.")
        .arg(widest->rollouts)
        .arg(100 * widest->standardError, 0, 'f', 2);
}

QString HintTable::reading() const
{
    QStringList best;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, lines_.size()); ++i)
        best << QStringLiteral("%1, %2").arg(lines_[i].choice).arg(lines_[i].expected, 0, 'f', 1);
    QString read = QStringLiteral("Best: ") + best.join(QStringLiteral("; ")) + u'.';
    if (!rank_.isEmpty())
        read += u' ' + choiceText() + u'.';
    return read;
}
