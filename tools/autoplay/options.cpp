#include "options.h"

#include <QByteArray>
#include <QStringList>

#include <charconv>
#include <functional>
#include <limits>
#include <set>

namespace {

// Parses a whole number in [least, most] into out; returns what was wrong, or
// nothing. Signs, spaces and overflow are all refused, so every accepted text
// is exactly the number it names.
template <typename T> QString whole(const QByteArray& text, T least, T most, T& out)
{
    std::uint64_t n = 0;
    const char* end = text.constData() + text.size();
    const auto [stop, error] = std::from_chars(text.constData(), end, n);
    if (text.isEmpty() || error != std::errc() || stop != end || n < std::uint64_t(least) || n > std::uint64_t(most))
        return QStringLiteral("expected a whole number from %1 to %2, got '%3'")
            .arg(least)
            .arg(most)
            .arg(QString::fromLocal8Bit(text));
    out = T(n);
    return {};
}

QString level(const QByteArray& text, bool& expert)
{
    if (text != "classic" && text != "expert")
        return QStringLiteral("expected classic or expert, got '%1'").arg(QString::fromLocal8Bit(text));
    expert = text == "expert";
    return {};
}

struct OptionLine {
    const char* name;
    const char* value; // what the value is called in the usage line; null for a flag
    bool required;
    std::function<QString(Options&, const QByteArray&)> set; // what was wrong, or nothing
};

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
};

const OptionLine* find(const QByteArray& name)
{
    for (const OptionLine& s : optionLines)
        if (name == s.name)
            return &s;
    return nullptr;
}

} // namespace

std::variant<Options, QString> parseOptions(int argc, const char* const* argv)
{
    Options o;
    std::set<const OptionLine*> seen;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const OptionLine* line = find(arg);
        if (!line)
            return QStringLiteral("%1: unknown argument").arg(QString::fromLocal8Bit(arg));
        if (!seen.insert(line).second)
            return QStringLiteral("%1: given more than once").arg(line->name);
        QByteArray value;
        if (line->value) {
            if (i + 1 >= argc)
                return QStringLiteral("%1: expected a value after it (%1 %2)").arg(line->name, line->value);
            value = argv[++i];
        }
        if (const QString wrong = line->set(o, value); !wrong.isEmpty())
            return QStringLiteral("%1: %2").arg(line->name, wrong);
    }
    // --expected plays no games, so it needs none.
    for (const OptionLine& s : optionLines)
        if (s.required && !seen.count(&s) && !o.expected)
            return QStringLiteral("%1: missing, and it is required").arg(s.name);
    return o;
}

QString usage()
{
    QStringList parts{QStringLiteral("usage: quintroll-autoplay")};
    for (const OptionLine& s : optionLines) {
        QString part = QString::fromLatin1(s.name);
        if (s.value)
            part += QLatin1Char(' ') + QLatin1String(s.value);
        parts << (s.required ? part : QLatin1Char('[') + part + QLatin1Char(']'));
    }
    return parts.join(QLatin1Char(' '));
}
