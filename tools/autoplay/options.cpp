/*
 * Turns the command line into Options by way of one table, where each line pairs an option with
 * the function that stores its value. Parsing and the usage line both read that table, so a new
 * option is added there, while the help text below it is written by hand. A setter returns an
 * empty string when it accepts a value and the reason when it refuses.
 */
#include "options.h"

#include <limits>

namespace {

using command_line::whole;
using OptionLine = command_line::Line<Options>;

// The flag is written only after the text is accepted, so a refusal leaves the seat's earlier
// setting alone.
QString level(const QByteArray& text, bool& expert)
{
    if (text != "classic" && text != "expert")
        return QStringLiteral("expected classic or expert, got %1").arg(command_line::quoted(text));
    expert = text == "expert";
    return {};
}

// One line per option.
const OptionLine optionLines[] = {
    {"--games", "N", true,
     [](Options& o, const QByteArray& v) { return whole(v, 1, std::numeric_limits<int>::max(), o.games); }},
    {"--seed", "S", false,
     [](Options& o, const QByteArray& v) {
         return whole(v, std::uint64_t(0), std::numeric_limits<std::uint64_t>::max(), o.seed);
     }},
    {"--json", nullptr, false, [](Options& o, const QByteArray&) { o.json = true; return QString(); }},
    {"--seat1", "classic|expert", false, [](Options& o, const QByteArray& v) { return level(v, o.expert[1]); }},
    {"--seat2", "classic|expert", false, [](Options& o, const QByteArray& v) { return level(v, o.expert[2]); }},
    {"--expected", nullptr, false, [](Options& o, const QByteArray&) { o.expected = true; return QString(); }},
    {"--review", nullptr, false, [](Options& o, const QByteArray&) { o.review = true; return QString(); }},
};

} // namespace

std::variant<Options, command_line::Help, QString> parseOptions(int argc, const char* const* argv)
{
    // --expected plays no games, so it needs none and takes no option of theirs.
    auto parsed = command_line::parse<Options>(argc, argv, optionLines, [](const Options& o) { return o.expected; });
    // Null when parsing gave help or a refusal; the loop is then skipped and that result is
    // returned as it is.
    const Options* o = std::get_if<Options>(&parsed);
    // The raw arguments are scanned again because Options cannot show whether a default was typed:
    // "--seed 1" leaves the same values as no --seed at all. For "--expected --json" the refusal
    // names --json, while a repeated --expected passes this check.
    for (int i = 1; o && o->expected && i < argc; ++i) {
        if (QByteArray(argv[i]) != "--expected")
            return QStringLiteral("--expected: plays no games, so it takes no other option, got %1")
                .arg(command_line::quoted(argv[i]));
    }
    return parsed;
}

QString usage()
{
    return command_line::usage<Options>("quintroll-autoplay", optionLines);
}

QString help()
{
    // The exit statuses 0 and 1 described here are the ones run() returns, so the two must change
    // together.
    return usage()
        + QStringLiteral("\nPlays N games of computer against computer with no windows, on virtual time, and prints\n"
                         "statistics of the results: --seed makes the dice repeatable, --json prints them as JSON,\n"
                         "--seat1 and --seat2 choose each seat's computer, --review adds each seat's points lost\n"
                         "a game against the Expert's play, by holds and by rows, the luck of its throws and\n"
                         "its chance to win from fresh cards, and --expected prints the Expert's expected\n"
                         "OVERALL TOTAL instead of playing.\n"
                         "Exit status: 0 when every game kept the rules, 1 when one was broken or the Expert's\n"
                         "table could not be read, 2 when the arguments were refused, 3 when the output could\n"
                         "not be written.");
}
