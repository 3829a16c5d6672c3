#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <charconv>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <variant>

// The tools' command lines: one table line per option, and every refusal
// naming the argument and what was wrong with it.
namespace command_line {

// The longest part of a refused argument that a refusal repeats.
inline constexpr int quotedLength = 40;

// An argument as a refusal shows it: quoted, cut to quotedLength characters,
// control characters shown as '?' so that none reaches the terminal.
inline QString quoted(const QByteArray& text)
{
    QString shown = QString::fromLocal8Bit(text);
    const bool cut = shown.size() > quotedLength;
    if (cut) {
        // Never half a character outside the basic plane.
        const bool splitsPair = shown[quotedLength - 1].isHighSurrogate();
        shown.truncate(splitsPair ? quotedLength - 1 : quotedLength);
    }
    for (QChar& c : shown)
        c = c.category() == QChar::Other_Control ? QLatin1Char('?') : c;
    return QLatin1Char('\'') + shown + (cut ? QStringLiteral("...'") : QStringLiteral("'"));
}

// Asked for by --help, which every tool takes.
struct Help {};
inline constexpr char helpOption[] = "--help";

// Parses a whole number in [least, most] into out; returns what was wrong, or
// nothing. Signs, spaces and overflow are all refused, so every accepted text
// is exactly the number it names.
template <typename T> QString whole(const QByteArray& text, T least, T most, T& out)
{
    std::uint64_t n = 0;
    const char* end = text.constData() + text.size();
    const auto [stop, error] = std::from_chars(text.constData(), end, n);
    if (text.isEmpty() || error != std::errc() || stop != end || n < std::uint64_t(least) || n > std::uint64_t(most))
        return QStringLiteral("expected a whole number from %1 to %2, got %3").arg(least).arg(most).arg(quoted(text));
    out = T(n);
    return {};
}

template <typename Options> struct Line {
    const char* name;
    const char* value; // what the value is called in the usage line; null for a flag
    bool required;
    std::function<QString(Options&, const QByteArray&)> set; // what was wrong, or nothing
};

// The options, Help, or the refusal. `waived` tells when the options given
// make the required ones needless.
template <typename Options>
std::variant<Options, Help, QString> parse(int argc, const char* const* argv, std::span<const Line<Options>> lines,
                                     bool (*waived)(const Options&) = nullptr)
{
    Options o;
    std::set<const Line<Options>*> seen;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == helpOption)
            return Help{};
        const Line<Options>* line = nullptr;
        for (const Line<Options>& l : lines)
            line = arg == l.name ? &l : line;
        if (!line)
            return QStringLiteral("unknown argument %1").arg(quoted(arg));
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
    for (const Line<Options>& l : lines)
        if (l.required && !seen.count(&l) && !(waived && waived(o)))
            return QStringLiteral("%1: missing, and it is required").arg(l.name);
    return o;
}

template <typename Options> QString usage(const char* program, std::span<const Line<Options>> lines)
{
    QStringList parts{QStringLiteral("usage: ") + QLatin1String(program)};
    for (const Line<Options>& l : lines) {
        QString part = QString::fromLatin1(l.name);
        if (l.value)
            part += QLatin1Char(' ') + QLatin1String(l.value);
        parts << (l.required ? part : QLatin1Char('[') + part + QLatin1Char(']'));
    }
    parts << QStringLiteral("[%1]").arg(QLatin1String(helpOption));
    return parts.join(QLatin1Char(' '));
}

} // namespace command_line
