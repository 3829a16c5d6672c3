// The translation files: every shipped language holds every text of the
// game, and each complete language translates all of them, keeping their
// placeholders and menu letters; a check of the checks on small files.

#include "ts_file.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The build must define these macros as quoted strings, since QStringLiteral takes only a literal.
// The lists are cut at each comma and not trimmed: "de, fr" would name a language " fr", whose
// file would not be found.
const QString sourceDir = QStringLiteral(QUINTROLL_SOURCE_DIR);
const QStringList shipped = QStringLiteral(QUINTROLL_LANGUAGES).split(u',');
const QStringList complete = QStringLiteral(QUINTROLL_COMPLETE_LANGUAGES).split(u',');

// A file that cannot be opened reads the same as an empty one, so callers catch a failed read by
// what is absent afterwards: no messages, too few texts or a page without its marks.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString tsPath(const QString& language)
{
    return sourceDir + QStringLiteral("/translations/quintroll_") + language + QStringLiteral(".ts");
}

// Keys each text as context|source, so the same English in two contexts counts twice, while
// repeats within one context fold together. Vanished and obsolete entries are left out because the
// code no longer uses them. Unfinished ones stay in, which lets a shipped but incomplete language
// still hold all the texts.
QSet<QString> texts(const std::vector<TsMessage>& messages)
{
    QSet<QString> found;
    for (const TsMessage& m : messages) {
        if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
            found << m.context + u'|' + m.source;
    }
    return found;
}

// Takes whole context elements and wraps them in the smallest document around them. The bytes go
// in unchanged under a utf-8 header, which the ü of "Würfel" relies on.
QByteArray ts(const char* messages)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"de\">") + messages +
           "</TS>";
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void faultsAreFound_data();
    void faultsAreFound();
    void completeLanguagesAreWhole_data();
    void completeLanguagesAreWhole();
    void everyLanguageHoldsTheCodesTexts();
    void instructionsKeepTheEnglishStructure();
};

void TestTranslations::faultsAreFound_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("fault"); // a part of the one fault, or "" for none
    // The German names %2 before %1 and still passes: placeholders must all be there, but their
    // order is free.
    QTest::newRow("finished") << ts("<context><name>Hint</name><message><source>Keep %1 and %2</source>"
                                    "<translation>Behalte %2 und %1</translation></message></context>")
                              << QString();
    QTest::newRow("unfinished") << ts("<context><name>Hint</name><message><source>Hint</source>"
                                      "<translation type=\"unfinished\"></translation></message></context>")
                                << QStringLiteral("is unfinished");
    // Such an entry is a fault for tsFaults, although texts() merely skips it.
    QTest::newRow("vanished") << ts("<context><name>Hint</name><message><source>Hint</source>"
                                    "<translation type=\"vanished\">Tipp</translation></message></context>")
                              << QStringLiteral("is vanished");
    // Without a type attribute the entry counts as finished, so only its empty text can give it
    // away.
    QTest::newRow("empty") << ts("<context><name>Hint</name><message><source>Hint</source>"
                                 "<translation></translation></message></context>")
                           << QStringLiteral("empty translation");
    // The doubled blank belongs to the expected message; with a single one the row would no longer
    // match.
    QTest::newRow("lost placeholder") << ts("<context><name>Seat</name><message><source>Player %1</source>"
                                            "<translation>Spieler</translation></message></context>")
                                      << QStringLiteral("placeholders  for 1");
    // One plural form may drop %n, as "ein Würfel" does, because the other form still carries it.
    QTest::newRow("plural without %n in one form")
        << ts("<context><name>Hint</name><message numerus=\"yes\"><source>%n dice</source><translation>"
              "<numerusform>ein Würfel</numerusform><numerusform>%n Würfel</numerusform></translation>"
              "</message></context>")
        << QString();
    // Both translations claim D within one context. The single fault expected names the earlier
    // entry, "&Datei", and gives the letter in lower case.
    QTest::newRow("letter twice in a menu")
        << ts("<context><name>MenuBar</name><message><source>&amp;File</source><translation>&amp;Datei"
              "</translation></message><message><source>&amp;Options</source><translation>&amp;Drei"
              "</translation></message></context>")
        << QStringLiteral("its letter d is also that of \"&Datei\"");
    // N serves both "&Neu" and "&Nachricht", but in different contexts, and letters need to differ
    // only within one.
    QTest::newRow("same letter in two menus")
        << ts("<context><name>FileMenu</name><message><source>&amp;New</source><translation>&amp;Neu"
              "</translation></message></context><context><name>HelpMenu</name><message><source>&amp;Hint"
              "</source><translation>&amp;Nachricht</translation></message></context>")
        << QString();
}

void TestTranslations::faultsAreFound()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, fault);
    const QStringList faults = tsFaults(readTs(file));
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        return;
    }
    // Exactly one fault, so one mistake must not be reported twice: the unfinished row also has an
    // empty text, yet must not bring "empty translation" as well.
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.front().contains(fault), qPrintable(faults.front()));
}

void TestTranslations::completeLanguagesAreWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : complete)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::completeLanguagesAreWhole()
{
    QFETCH(QString, language);
    const std::vector<TsMessage> messages = readTs(read(tsPath(language)));
    // An unreadable file gives no messages and so nothing to find fault with; without this check
    // it could pass as whole.
    QVERIFY2(!messages.empty(), qPrintable(tsPath(language)));
    const QStringList faults = tsFaults(messages);
    QVERIFY2(faults.isEmpty(), qPrintable(language + QStringLiteral(":\n") + faults.join(u'\n')));
}

// A text added to the code without `update_translations` would stay
// English in every language: each .ts holds exactly the code's texts.
void TestTranslations::everyLanguageHoldsTheCodesTexts()
{
    // The scan writes to a directory that is deleted with this object, so the source tree stays
    // untouched. Starting from no file also means no old entries are carried over. The German name
    // does not matter, since only contexts and sources are compared.
    QTemporaryDir work;
    const QString fresh = work.filePath(QStringLiteral("quintroll_de.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUINTROLL_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   sourceDir + QStringLiteral("/src"), QStringLiteral("-ts"), fresh});
    // False both when the tool could not be started and when it runs longer than a minute.
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    const QSet<QString> code = texts(readTs(read(fresh)));
    // A scan that found next to nothing should fail here and not blame every language for surplus
    // texts.
    QVERIFY(code.size() > 50);
    for (const QString& language : shipped) {
        const QSet<QString> file = texts(readTs(read(tsPath(language))));
        // Equality checks both directions, and the message lists each difference. With A|x and A|y
        // in the code but A|x and A|z in the file, A|y is missing and A|z is not in the code.
        QVERIFY2(file == code, qPrintable(language + QStringLiteral(": missing ") +
                                          QStringList((code - file).values()).join(QStringLiteral(", ")) +
                                          QStringLiteral("; not in the code ") +
                                          QStringList((file - code).values()).join(QStringLiteral(", ")) +
                                          QStringLiteral(" (build the target update_translations)")));
    }
}

namespace {

// The page's anchors, links, headings and table rows, in order: a
// translation keeps them all, so every link within the page still leads.
QStringList skeleton(const QString& page)
{
    // Whole matches are kept, so the values of id and href are compared and not just their number:
    // <h2 id="rules"> yields <h2 and then id="rules".
    static const QRegularExpression marks(QStringLiteral("(id|href)=\"[^\"]*\"|<h[1-6]|<tr>|<li>|<table>"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marks.globalMatch(page))
        found << m.captured(0);
    return found;
}

} // namespace

// Each language's instructions, where written, and every complete
// language's, which must be.
void TestTranslations::instructionsKeepTheEnglishStructure()
{
    const QStringList english = skeleton(QString::fromUtf8(read(sourceDir + QStringLiteral("/assets/Read_Me.htm"))));
    // Guards the comparison below: an English page that could not be read would have an empty
    // skeleton.
    QVERIFY(english.size() > 20);
    for (const QString& language : shipped) {
        const QString path = sourceDir + QStringLiteral("/assets/Read_Me.") + language + QStringLiteral(".htm");
        if (!QFile::exists(path)) {
            // Only a language outside the complete list may go without a page.
            QVERIFY2(!complete.contains(language), qPrintable(path + QStringLiteral(" is missing")));
            continue;
        }
        const QString page = QString::fromUtf8(read(path));
        // Cuts the country off, so pt_BR looks for lang="pt. The quote is left open in the search,
        // which lets lang="pt-BR" match too.
        const QString lang = language.section(u'_', 0, 0);
        QVERIFY2(page.contains(QStringLiteral("<html lang=\"%1").arg(lang)), qPrintable(path));
        QCOMPARE(skeleton(page), english);
    }
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
