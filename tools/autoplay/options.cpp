#include "options.h"

#include "command_line/command_line.h"

#include <limits>

namespace {

using command_line::whole;
using OptionLine = command_line::Line<Options>;

QString level(const QByteArray& text, bool& expert)
{
    if (text != "classic" && text != "expert")
        return QStringLiteral("expected classic or expert, got '%1'").arg(QString::fromLocal8Bit(text));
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

std::variant<Options, QString> parseOptions(int argc, const char* const* argv)
{
    // --expected plays no games, so it needs none.
    return command_line::parse<Options>(argc, argv, optionLines, [](const Options& o) { return o.expected; });
}

QString usage()
{
    return command_line::usage<Options>("quintroll-autoplay", optionLines);
}
