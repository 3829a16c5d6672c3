#include "autoplay.h"
#include "statistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <optional>

namespace {

struct Options {
    long long games = 0;
    std::uint64_t seed = 1;
    bool json = false;
    bool expected = false;
    std::array<bool, Module1::seats + 1> expert{};
};

constexpr const char* usage = "usage: quintroll-autoplay --games N [--seed S] [--json]"
                              " [--seat1 classic|expert] [--seat2 classic|expert]\n"
                              "       quintroll-autoplay --expected\n";

std::optional<long long> number(const char* text, long long least)
{
    bool ok = false;
    const long long n = QByteArray(text).toLongLong(&ok);
    return ok && n >= least ? std::optional(n) : std::nullopt;
}

std::optional<Options> parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--json" || arg == "--expected") {
            (arg == "--json" ? o.json : o.expected) = true;
            continue;
        }
        if (arg == "--seat1" || arg == "--seat2") {
            const QByteArray level = i + 1 < argc ? QByteArray(argv[++i]) : QByteArray();
            if (level != "classic" && level != "expert")
                return std::nullopt;
            o.expert[arg == "--seat1" ? 1 : 2] = level == "expert";
            continue;
        }
        if (i + 1 >= argc || (arg != "--games" && arg != "--seed"))
            return std::nullopt;
        const auto n = number(argv[++i], arg == "--games" ? 1 : 0);
        if (!n)
            return std::nullopt;
        if (arg == "--games")
            o.games = *n;
        else
            o.seed = std::uint64_t(*n);
    }
    if (o.games < 1 && !o.expected)
        return std::nullopt;
    return o;
}

QJsonObject seat(const Statistics& st, const Options& o, int n)
{
    QJsonObject seat = st.seats[n].json(st.games);
    seat["policy"] = o.expert[n] ? "expert" : "classic";
    return seat;
}

QJsonObject summary(const Options& o, const Statistics& st, const Autoplay& play, double seconds)
{
    return QJsonObject{
        {"games", st.games},
        {"seed", double(o.seed)},
        {"seconds", seconds},
        {"games_per_second", seconds > 0 ? st.games / seconds : 0},
        {"draws", st.draws},
        {"unfinished", st.unfinished},
        {"fallback_choices", play.fallbackChoices()},
        {"turn_ms", QJsonObject{{"min", double(play.minTurnMs)}, {"max", double(play.maxTurnMs)}}},
        {"game_ms", QJsonObject{{"min", double(st.minGameMs)}, {"max", double(st.maxGameMs)}}},
        {"seats", QJsonArray{seat(st, o, 1), seat(st, o, 2)}},
    };
}

void printTable(const QJsonObject& s)
{
    QTextStream out(stdout);
    out << "games " << s["games"].toInt() << ", seed " << s["seed"].toDouble() << ", "
        << QString::number(s["games_per_second"].toDouble(), 'f', 0) << " games/s\n"
        << "draws " << s["draws"].toInt() << ", unfinished " << s["unfinished"].toInt() << ", fallback choices "
        << s["fallback_choices"].toInt() << "\n"
        << "turn " << s["turn_ms"]["min"].toDouble() << ".." << s["turn_ms"]["max"].toDouble() << " ms, game "
        << s["game_ms"]["min"].toDouble() << ".." << s["game_ms"]["max"].toDouble() << " ms\n"
        << "seat   mean     sd   wins  bonus 0/35/55/75\n";
    const QJsonArray seats = s["seats"].toArray();
    for (int i = 0; i < seats.size(); ++i) {
        const QJsonObject seat = seats[i].toObject();
        const QJsonObject bonus = seat["bonus"].toObject();
        out << qSetFieldWidth(4) << i + 1 << qSetFieldWidth(7) << QString::number(seat["mean"].toDouble(), 'f', 1)
            << QString::number(seat["sd"].toDouble(), 'f', 1) << seat["wins"].toInt() << qSetFieldWidth(0) << "  "
            << bonus["0"].toInt() << '/' << bonus["35"].toInt() << '/' << bonus["55"].toInt() << '/'
            << bonus["75"].toInt() << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    const bool expert = options->expected || options->expert[1] || options->expert[2];
    Autoplay play(options->seed, options->expert);
    if (expert && !play.expertTable()) {
        std::fprintf(stderr, "%s\n", qPrintable(play.expertError()));
        return 1;
    }
    if (options->expected) {
        std::printf("%.10f\n", optimal_policy::expectedTotal(*play.expertTable()));
        return 0;
    }
    Statistics st;
    QElapsedTimer clock;
    clock.start();
    long long lastProgress = 0;
    for (long long g = 0; g < options->games; ++g) {
        st.add(play.play());
        if (!options->json && clock.elapsed() - lastProgress >= 1000) {
            lastProgress = clock.elapsed();
            std::fprintf(stderr, "\r%lld of %lld games", g + 1, options->games);
        }
    }
    if (lastProgress > 0)
        std::fputs("\n", stderr);
    const QJsonObject s = summary(*options, st, play, clock.nsecsElapsed() / 1e9);
    if (options->json)
        std::printf("%s\n", QJsonDocument(s).toJson(QJsonDocument::Compact).constData());
    else
        printTable(s);
    for (const QString& f : play.faults)
        std::fprintf(stderr, "%s\n", qPrintable(f));
    return play.faults.isEmpty() ? 0 : 1;
}
