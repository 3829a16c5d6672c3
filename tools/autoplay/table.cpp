/*
 * Turns a run's JSON summary into plain text: heading lines for the whole run, then a row a seat,
 * then lines on losses and luck when the first seat carries a review. The pieces are written in
 * order through one text stream into the string that is returned. Values are looked up by key with
 * Qt's defaults, so an absent figure prints as 0 instead of failing. Seats count from 0 in the
 * array but from 1 in the text.
 */
#include "table.h"

#include "statistics.h"

#include <QJsonArray>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int seatWidth = 4;
// Each figure's column: a space, then the figure right-aligned in this many
// characters, so a wider figure pushes the line on rather than touching its
// neighbour.
constexpr int figureWidth = 6;

void figure(QTextStream& out, const QString& text)
{
    // A stream's field width stays in force for all that follows, so it is set just for the figure
    // and put back to 0. "12.5" comes out as the space, two blanks of padding and the text.
    out << ' ' << qSetFieldWidth(figureWidth) << text << qSetFieldWidth(0);
}

void seatLine(QTextStream& out, int seat, const QJsonObject& figures, const std::vector<int>& bonuses)
{
    out << qSetFieldWidth(seatWidth) << seat << qSetFieldWidth(0);
    figure(out, QString::number(figures["mean"].toDouble(), 'f', 1));
    figure(out, QString::number(figures["sd"].toDouble(), 'f', 1));
    figure(out, QString::number(figures["wins"].toInt()));
    // With the space that the loop puts before the first bonus, this makes the two blanks that
    // stand before "bonus" in the heading.
    out << ' ';
    const QJsonObject bonus = figures["bonus"].toObject();
    for (std::size_t b = 0; b < bonuses.size(); ++b)
        out << (b ? '/' : ' ') << bonus[QString::number(bonuses[b])].toInt();
    out << '\n';
}

void reviewLines(QTextStream& out, const QJsonArray& seats)
{
    for (int i = 0; i < seats.size(); ++i) {
        const QJsonObject review = seats[i].toObject()["review"].toObject();
        out << "seat " << i + 1 << " lost against the Expert, a game: "
            << QString::number(review["holds"].toDouble(), 'f', 3) << " by holds, "
            << QString::number(review["rows"].toDouble(), 'f', 3) << " by rows, at most "
            << QString::number(review["most_in_a_game"].toDouble(), 'f', 2) << " in one\n";
    }
}

// Each seat's luck, and its chance to win from fresh cards beside the share it won.
void luckLines(QTextStream& out, const QJsonObject& s, const QJsonArray& seats)
{
    for (int i = 0; i < seats.size(); ++i) {
        const QJsonObject seat = seats[i].toObject();
        const QJsonObject luck = seat["review"]["throw_luck"].toObject();
        const QJsonObject fresh = seat["review"]["win_chance_from_fresh"].toObject();
        // A draw counts as half a win for the seat: 4 wins and 2 draws in 10 games give (4 + 1) /
        // 10 = 0.5. The lower bound of 1 keeps a run of no games from dividing by zero.
        const double won = (seat["wins"].toInt() + s["draws"].toInt() / 2.0) / std::max(1, s["games"].toInt());
        out << "seat " << i + 1 << " luck a game: mean " << QString::number(luck["mean"].toDouble(), 'f', 3) << ", sd "
            << QString::number(luck["sd"].toDouble(), 'f', 2) << "; chance to win from fresh cards "
            << QString::number(100 * fresh["chance"].toDouble(), 'f', 2) << " % ± "
            << QString::number(100 * fresh["se"].toDouble(), 'f', 2) << ", won here "
            << QString::number(100 * won, 'f', 2) << " %\n";
    }
}

} // namespace

QString table(const QJsonObject& s, std::uint64_t seed)
{
    QString text;
    QTextStream out(&text);
    out << "games " << s["games"].toInt() << ", seed " << QString::number(seed) << ", "
        << QString::number(s["games_per_second"].toDouble(), 'f', 0) << " games/s\n"
        << "draws " << s["draws"].toInt() << ", unfinished " << s["unfinished"].toInt() << ", fallback choices "
        << s["fallback_choices"].toInt() << "\n"
        << "turn " << s["turn_ms"]["min"].toDouble() << ".." << s["turn_ms"]["max"].toDouble() << " ms, game "
        << s["game_ms"]["min"].toDouble() << ".." << s["game_ms"]["max"].toDouble() << " ms\n"
        << "seat   mean     sd   wins  bonus";
    const std::vector<int> bonuses = bonusValues();
    for (std::size_t b = 0; b < bonuses.size(); ++b)
        out << (b ? '/' : ' ') << bonuses[b];
    out << '\n';
    const QJsonArray seats = s["seats"].toArray();
    for (int i = 0; i < seats.size(); ++i)
        seatLine(out, i + 1, seats[i].toObject(), bonuses);
    // The first seat decides for all of them. With no seats the index gives an undefined value,
    // which reads as an empty object, so both reports are skipped.
    if (seats[0].toObject().contains("review")) {
        reviewLines(out, seats);
        luckLines(out, s, seats);
    }
    // The stream still exists when the string is returned, so anything it holds back must be
    // written out first.
    out.flush();
    return text;
}
