/*
 * Finds the desktop's browser and starts it on a page. A MIME type leads through xdg-mime to a
 * desktop entry, which counts only if it describes a browser; launching then reads that entry's
 * Exec line. The line passes through three steps whose order matters: value escapes are undone,
 * words are split by quoting, and field codes are filled in. Failures along the way surface as an
 * empty string, an empty list or false.
 */
#include "platform/web_browser.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <optional>

namespace {

// xdg-mime is a short shell script; one that hangs must not hang the game.
constexpr int queryTimeoutMs = 3000;

const QString entryGroup = QStringLiteral("[Desktop Entry]");

// The program the desktop opens this type with, as a desktop file ID.
QString defaultEntry(const QString& type)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty())
        return QString();
    QProcess query;
    query.setProgram(program);
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), type});
    // With no input to read, the script cannot sit waiting on the game's terminal.
    query.setStandardInputFile(QProcess::nullDevice());
    query.start();
    if (!query.waitForFinished(queryTimeoutMs)) {
        query.kill();
        // The killed process is waited for, so that it has ended before query is destroyed.
        query.waitForFinished();
        return QString();
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// One key of an entry's main group, or nothing.
std::optional<QString> entryValue(const QString& entry, const QString& key)
{
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    bool inGroup = false;
    // The equals sign keeps a key from matching a longer one that begins alike.
    const QString prefix = key + u'=';
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Each heading switches the flag on or off, so an Exec key in a later group, such as an
        // action's, is not taken for the main one.
        if (line.startsWith(u'['))
            inGroup = line == entryGroup;
        else if (inGroup && line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return std::nullopt;
}

bool isBrowser(const QString& entry)
{
    // A missing key becomes an empty string, which splits into one empty item and matches nothing
    // below.
    const QStringList categories = entryValue(entry, QStringLiteral("Categories")).value_or(QString()).split(u';');
    const QStringList types = entryValue(entry, QStringLiteral("MimeType")).value_or(QString()).split(u';');
    return categories.contains(QStringLiteral("WebBrowser")) ||
        types.contains(QStringLiteral("x-scheme-handler/http")) ||
        types.contains(QStringLiteral("x-scheme-handler/https"));
}

// The string escapes of a desktop entry's values; any other backslash is
// left for the quoting of the Exec line.
QString unescapeValue(const QString& value)
{
    static const QHash<QChar, QChar> escapes {
        {u's', u' '}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'\\', u'\\'}};
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // The end iterator means "no escape here": an unknown pair, or a backslash at the very
        // end, is copied one character at a time. Two backslashes and a quote come out as one
        // backslash and a quote, which words() then reads as a literal quote inside a quoted word.
        const auto escape =
            i + 1 < value.size() && value[i] == u'\\' ? escapes.constFind(value[i + 1]) : escapes.cend();
        if (escape == escapes.cend()) {
            out += value[i];
        } else {
            out += *escape;
            ++i;
        }
    }
    return out;
}

// The Exec line's words, quoting undone; a quoted word keeps its field codes
// as text, as the entry's format says.
struct Word {
    QString text;
    bool quoted = false;
};

QList<Word> words(const QString& exec)
{
    QList<Word> all;
    Word current;
    bool inQuotes = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'\\' && i + 1 < exec.size())
                current.text += exec[++i];
            else if (c == u'"')
                inQuotes = false;
            else
                current.text += c;
        } else if (c == u'"') {
            // Marking the word as started lets an empty pair of quotes count as a word. One quoted
            // part marks the whole word: --title="a b" becomes the single word --title=a b,
            // quoted.
            inQuotes = current.quoted = started = true;
        } else if (c == u' ' || c == u'\t') {
            // A run of blanks adds no empty words, since nothing has started between them.
            if (started)
                all << current;
            current = Word();
            started = false;
        } else {
            current.text += c;
            started = true;
        }
    }
    if (started)
        all << current;
    return all;
}

// An unquoted word with its field codes replaced: the file or address codes
// by the target, "%%" by "%", the others dropped; nothing where only
// dropped codes made the word.
std::optional<QString> expand(const QString& word, const QString& target, bool& targetGiven)
{
    QString expanded;
    bool onlyCodes = true;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // A percent sign at the end has no code after it and stays as text.
        if (word[i] != u'%' || i + 1 == word.size()) {
            expanded += word[i];
            onlyCodes = false;
            continue;
        }
        // A code matched by neither branch vanishes: "%i" alone yields no word, while "--x%i"
        // yields "--x".
        const QChar code = word[++i];
        if (QStringLiteral("fFuU").contains(code)) {
            expanded += target;
            targetGiven = true;
            onlyCodes = false;
        } else if (code == u'%') {
            expanded += u'%';
            onlyCodes = false;
        }
    }
    return onlyCodes ? std::nullopt : std::optional<QString>(expanded);
}

} // namespace

namespace web_browser {

QString handler(const QString& type)
{
    const QString id = defaultEntry(type);
    if (id.isEmpty())
        return QString();
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    // The type's default program may be an editor, say, which is turned down here.
    return !entry.isEmpty() && isBrowser(entry) ? entry : QString();
}

QString forPages()
{
    const QString pages = handler(QStringLiteral("text/html"));
    // Pages may be assigned to a program that is no browser, so the handler of web addresses is
    // the second choice.
    return pages.isEmpty() ? handler(QStringLiteral("x-scheme-handler/http")) : pages;
}

QStringList command(const QString& exec, const QString& target)
{
    QStringList out;
    bool targetGiven = false;
    for (const Word& word : words(unescapeValue(exec))) {
        if (word.quoted)
            out << word.text;
        else if (const auto expanded = expand(word.text, target, targetGiven))
            out << *expanded;
    }
    // An entry without a field code still gets the target, as its last argument: "browser --new"
    // becomes browser, --new, target. A code inside quotes does not count as given.
    if (!targetGiven && !out.isEmpty())
        out << target;
    return out;
}

bool launch(const QString& entry, const QString& target)
{
    QStringList line = command(entryValue(entry, QStringLiteral("Exec")).value_or(QString()), target);
    if (line.isEmpty())
        return false;
    // Taking the program off the front leaves just the arguments in line. They go to the program
    // as separate strings with no shell between, and the detached process outlives the game.
    const QString program = QStandardPaths::findExecutable(line.takeFirst());
    return !program.isEmpty() && QProcess::startDetached(program, line);
}

} // namespace web_browser
