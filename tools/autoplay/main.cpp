#include "autoplay.h"
#include "options.h"
#include "statistics.h"
#include "table.h"

#include "command_line/tool_output.h"
#include "coach/win_chance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <cstdio>
#include <variant>

namespace {

// Every JSON reader keeps an integer up to 2^53 exactly; a larger seed is
// written as a decimal string so that its report still replays its games.
constexpr std::uint64_t largestExactJsonInteger = std::uint64_t(1) << 53;

QJsonValue seedJson(std::uint64_t seed)
{
    if (seed <= largestExactJsonInteger)
        return qint64(seed);
    return QString::number(seed);
}

// Many more than a position of the game needs, so that the chance from
// fresh cards can be set against the share a long run won.
constexpr int freshRollouts = 100000;

// Each seat's chance to win from fresh cards, each playing as it does here.
win_chance::Chances freshChances(const Options& o, Autoplay& play)
{
    win_chance::Position fresh;
    for (int n = 1; n <= Module1::seats; ++n)
        fresh.plays[n] = o.expert[n] ? win_chance::Play::expert : win_chance::Play::classic;
    TurnPlans plans(*play.expertTable());
    return win_chance::of(plans, fresh, freshRollouts, o.seed);
}

QJsonObject seat(const Statistics& st, const Options& o, int n, const win_chance::Chances& fresh)
{
    QJsonObject seat = st.seats[n].json(st.games);
    seat["policy"] = o.expert[n] ? "expert" : "classic";
    if (o.review) {
        QJsonObject review = st.seats[n].reviewJson();
        review["win_chance_from_fresh"] = QJsonObject{
            {"chance", fresh.chance[n]}, {"se", fresh.standardError}, {"rollouts", fresh.rollouts}};
        seat["review"] = review;
    }
    return seat;
}

QJsonObject summary(const Options& o, const Statistics& st, const Autoplay& play, double seconds,
                    const win_chance::Chances& fresh)
{
    return QJsonObject{
        {"games", st.games},
        {"seed", seedJson(o.seed)},
        {"seconds", seconds},
        {"games_per_second", seconds > 0 ? st.games / seconds : 0},
        {"draws", st.draws},
        {"unfinished", st.unfinished},
        {"fallback_choices", play.fallbackChoices()},
        {"turn_ms", QJsonObject{{"min", double(play.minTurnMs)}, {"max", double(play.maxTurnMs)}}},
        {"game_ms", QJsonObject{{"min", double(st.minGameMs)}, {"max", double(st.maxGameMs)}}},
        {"seats", QJsonArray{seat(st, o, 1, fresh), seat(st, o, 2, fresh)}},
    };
}

constexpr char program[] = "quintroll-autoplay";

// Plays the games, or prints the Expert's expectation; the exit status.
int run(const Options& options)
{
    const bool expert = options.expected || options.review || options.expert[1] || options.expert[2];
    Autoplay play(options.seed, options.expert);
    if (expert && !play.expertTable()) {
        std::fprintf(stderr, "%s\n", qPrintable(play.expertError()));
        return 1;
    }
    if (options.expected) {
        std::printf("%.10f\n", optimal_policy::expectedTotal(*play.expertTable()));
        return 0;
    }
    Statistics st;
    QElapsedTimer clock;
    clock.start();
    long long lastProgress = 0;
    for (int g = 0; g < options.games; ++g) {
        st.add(play.play(options.review));
        if (!options.json && clock.elapsed() - lastProgress >= 1000) {
            lastProgress = clock.elapsed();
            std::fprintf(stderr, "\r%d of %d games", g + 1, options.games);
        }
    }
    if (lastProgress > 0)
        std::fputs("\n", stderr);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const win_chance::Chances fresh = options.review ? freshChances(options, play) : win_chance::Chances{};
    const QJsonObject s = summary(options, st, play, seconds, fresh);
    if (options.json)
        std::printf("%s\n", QJsonDocument(s).toJson(QJsonDocument::Compact).constData());
    else
        std::fputs(qPrintable(table(s, options.seed)), stdout);
    for (const QString& f : play.faults)
        std::fprintf(stderr, "%s\n", qPrintable(f));
    return play.faults.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (tool_output::outputClosed(program))
        return tool_output::notWritten;
    QCoreApplication app(argc, argv);
    tool_output::reportClosedPipes();
    return tool_output::answer(program, parseOptions(argc, argv), usage(), help(), run);
}
