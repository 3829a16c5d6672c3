// The game in the desktop's language: which language a desktop's settings
// choose, a game played in German on the manual clock, and an unknown
// language leaving the game's English exactly as it is.

#include "game.h"

#include "app/game_views.h"
#include "media/media_names.h"
#include "media/movie_view.h"
#include "rules/card.h"
#include "windows/language.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString binDir = QStringLiteral(QUINTROLL_BIN_DIR);

// The card of a seat after twelve turns: the upper rows 63 with the bonus,
// Full House 25 for seat 2 only; five of a kind is open.
QStringList twelveRows(int fullHouse)
{
    return {QStringLiteral(" 3"), QStringLiteral(" 6"), QStringLiteral(" 9"), QStringLiteral(" 12"),
            QStringLiteral(" 15"), QStringLiteral(" 18"), QStringLiteral("63"), QStringLiteral("35"),
            QStringLiteral("98"), QString::number(fullHouse), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("98"),
            QString::number(fullHouse), QString::number(98 + fullHouse)};
}

void lastTurn(Game& g)
{
    g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::fiveOfAKind);
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::install({QStringLiteral("en")}, binDir); }
    void desktopLanguageChoosesOne_data();
    void desktopLanguageChoosesOne();
    void germanGame();
    void germanPicturesAndInstructions();
    void unknownLanguageKeepsTheEnglish();
};

void TestLanguage::desktopLanguageChoosesOne_data()
{
    QTest::addColumn<QStringList>("desktop"); // as QLocale::uiLanguages gives them
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // Qt's own choice for Portuguese alone: better than English.
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("Russian, not shipped here") << QStringList{"ru-RU"} << "";
    QTest::newRow("Simplified Chinese by script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("unknown, then German") << QStringList{"xx", "de"} << "de";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestLanguage::desktopLanguageChoosesOne()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    const QStringList shipped{"de", "fr", "pt_BR", "zh_CN"};
    QCOMPARE(language::chosen(desktop, shipped), chosen);
}

// Setup, the card, a turn's offers and the end box, in German; Qt's own
// buttons and the numbers too.
void TestLanguage::germanGame()
{
    QCOMPARE(language::install({QStringLiteral("de-DE")}, binDir), QStringLiteral("de"));
    Game g;
    const ary& w = g.window;
    QCOMPARE(w.filex.caption(), QStringLiteral("&Datei"));
    QCOMPARE(w.newgamex.caption(), QStringLiteral("Neues Spiel"));
    QCOMPARE(w.roller.caption(), QStringLiteral("WÜRFELN"));
    QCOMPARE(card::caption(card::fourOfAKind), QStringLiteral("Viererpasch"));
    QCOMPARE(card::caption(card::highStraight), QStringLiteral("Große Straße"));
    g.window.newgamex_Click();
    QCOMPARE(w.setup.player_name1.text(), QStringLiteral("Spieler 1"));
    QCOMPARE(w.setup.Option4.caption(), QStringLiteral("Mensch"));
    QCOMPARE(w.setup.Command2.caption(), QStringLiteral("Weiter"));
    g.window.setup.Option2.press();
    g.window.setup.Command2.onClick();
    QCOMPARE(w.player_stp.caption(), QStringLiteral("Spieler gg. Spieler"));

    g.storeColumn(1, twelveRows(0));
    g.storeColumn(2, twelveRows(25));
    g.throwDice({6, 6, 6, 6, 6});
    g.throwDice({6, 6, 6, 6, 6});
    QCOMPARE(w.t(card::fiveOfAKind).caption(), QStringLiteral("50"));
    g.pressRow(card::fiveOfAKind);
    g.advance(3000);
    lastTurn(g);
    g.advance(1000);

    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    const ScriptedDialogs::Box& box = g.dialogs.shown.front();
    QCOMPARE(box.title, QStringLiteral("Spielende!"));
    QCOMPARE(box.text, QStringLiteral("Endstand :\r-----------------\rSpieler 1 - 148\rSpieler 2 - 123\r"
                                      "-----------------\rSieger -> Spieler 1"));
    QCOMPARE(box.spoken, QStringLiteral("Endstand: Spieler 1 148, Spieler 2 123. Sieger: Spieler 1."));
    QCOMPARE(w.player_det.caption(), QStringLiteral("Glückwunsch, Spieler 1!"));

    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein"));
    QCOMPARE(QLocale().toString(0.5), QStringLiteral("0,5"));
}

void TestLanguage::germanPicturesAndInstructions()
{
    language::install({QStringLiteral("de")}, binDir);
    const QString german = MovieView::fileFor(pictureFolders(binDir, language::current()),
                                              media_names::firstSeatPicture, 1);
    QCOMPARE(german, binDir + QStringLiteral("/translations/de/gfx/p1.gif"));
    QCOMPARE(MovieView::fileFor(pictureFolders(binDir, language::current()), media_names::secondSeatPicture, 2),
             binDir + QStringLiteral("/translations/de/gfx/p2@2x.gif"));
    QFile germanFile(german);
    QFile englishFile(binDir + QStringLiteral("/gfx/p1.gif"));
    QVERIFY(germanFile.open(QIODevice::ReadOnly) && englishFile.open(QIODevice::ReadOnly));
    QVERIFY(germanFile.readAll() != englishFile.readAll());
    // A picture without words is the program's own.
    QCOMPARE(MovieView::fileFor(pictureFolders(binDir, language::current()), media_names::spinnerPicture, 1),
             binDir + QStringLiteral("/gfx/spinner.gif"));

    QCOMPARE(language::document(binDir, QStringLiteral("Read_Me.htm")), binDir + QStringLiteral("/Read_Me.de.htm"));
    QTemporaryDir onlyEnglish;
    QCOMPARE(language::document(onlyEnglish.path(), QStringLiteral("Read_Me.htm")),
             onlyEnglish.path() + QStringLiteral("/Read_Me.htm"));
}

// The English tests prove the English texts; loading a language the game
// does not ship must change none of them, nor Qt's, nor the numbers.
void TestLanguage::unknownLanguageKeepsTheEnglish()
{
    language::install({QStringLiteral("de")}, binDir);
    QCOMPARE(language::install({QStringLiteral("xx"), QStringLiteral("C")}, binDir), QString());
    Game g;
    QCOMPARE(g.window.filex.caption(), QStringLiteral("&File"));
    QCOMPARE(g.window.roller.caption(), QStringLiteral("THROW DICE"));
    QCOMPARE(card::caption(card::fourOfAKind), QStringLiteral("Four of a Kind"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    QCOMPARE(QLocale().toString(0.5), QStringLiteral("0.5"));
    QCOMPARE(language::document(binDir, QStringLiteral("Read_Me.htm")), binDir + QStringLiteral("/Read_Me.htm"));
    QCOMPARE(MovieView::fileFor(pictureFolders(binDir, language::current()), media_names::firstSeatPicture, 1),
             binDir + QStringLiteral("/gfx/p1.gif"));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
