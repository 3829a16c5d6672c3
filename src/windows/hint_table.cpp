#include "windows/hint_table.h"

#include "expert/seat_state.h"
#include "rules/card.h"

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

void HintTable::fillHolds(const optimal_policy::Table& table, const Module1& game)
{
    const auto ranked = choice_ranking::holds(table, seat_state::of(game.card()), game.dice_values);
    const auto mine = choice_ranking::keptOf(game.dice_values, game.held);
    std::vector<Line> lines;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const bool isMine = ranked[i].kept == mine;
        if (i < holdsShown || isMine)
            lines.push_back({keptText(ranked[i].kept), ranked[i].expected, ranked[i].difference, isMine});
    }
    fill(std::move(lines), choice_ranking::rankOf(ranked, mine));
}

void HintTable::fillRows(const optimal_policy::Table& table, const Module1& game, int framed)
{
    const auto ranked = choice_ranking::rows(table, seat_state::of(game.card()), game.dice_values);
    std::vector<Line> lines;
    for (const auto& row : ranked)
        lines.push_back({rowText(row), row.expected, row.difference, row.row == framed});
    fill(std::move(lines), framed != 0 ? choice_ranking::rankOf(ranked, framed) : choice_ranking::Rank{});
}

QString HintTable::rankText(const choice_ranking::Rank& rank)
{
    if (rank.rank == 0)
        return QString();
    return QStringLiteral("%1 of %2, %3").arg(ordinal(rank.rank)).arg(rank.count).arg(difference(rank.difference));
}

void HintTable::fill(std::vector<Line> lines, const choice_ranking::Rank& mine)
{
    lines_ = std::move(lines);
    rank_ = rankText(mine);
    changed(Prop::Value);
}

QString HintTable::reading() const
{
    QStringList best;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, lines_.size()); ++i)
        best << QStringLiteral("%1, %2").arg(lines_[i].choice).arg(lines_[i].expected, 0, 'f', 1);
    QString read = QStringLiteral("Best: ") + best.join(QStringLiteral("; ")) + u'.';
    if (!rank_.isEmpty())
        read += QStringLiteral(" Your choice: ") + rank_ + u'.';
    return read;
}
