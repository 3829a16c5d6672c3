// The game in the desktop's language: which language a desktop's settings
// choose, a game played in German on the manual clock, and an unknown
// language leaving the game's English exactly as it is.

#include "game.h"

#include "app/game_views.h"
#include "media/media_names.h"
#include "media/movie_view.h"
#include "platform/input_gate.h"
#include "rules/card.h"
#include "windows/language.h"
#include "windows/narration.h"
#include "windows/score_sheet_view.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The build passes the program folder in as a macro, which has to be a plain string literal for
// QStringLiteral to take it. The tests read the translations, the pictures and the instructions
// under it, so those have to be in place there before the tests run.
const QString binDir = QStringLiteral(QUINTROLL_BIN_DIR);

// The card of a seat after twelve turns: the upper rows 63 with the bonus,
// Full House 25 for seat 2 only; five of a kind is open.
QStringList twelveRows(int fullHouse)
{
    // The upper rows add up to 3 + 6 + 9 + 12 + 15 + 18 = 63, and the bonus of 35 makes 98. The
    // last three entries are the upper total, the lower total and their sum, so 25 for Full House
    // gives 98, 25 and 123. The entries stand in the order of the card, and moving one would put
    // its score on another row.
    return {QStringLiteral(" 3"), QStringLiteral(" 6"), QStringLiteral(" 9"), QStringLiteral(" 12"),
            QStringLiteral(" 15"), QStringLiteral(" 18"), QStringLiteral("63"), QStringLiteral("35"),
            QStringLiteral("98"), QString::number(fullHouse), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("98"),
            QString::number(fullHouse), QString::number(98 + fullHouse)};
}

void lastTurn(Game& g)
{
    // No five dice are alike, so the open row takes nothing and seat 2 ends on the 98 + 25 = 123
    // it had.
    g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::fiveOfAKind);
}

// What the main window announces, as a reader hears it, after every tick
// and every action.
struct Reader : ControlView {
    explicit Reader(Game& game) : g(game), narration(game.window.look().state)
    {
        // The narration gets the game's events and this view gets the window's announcements, so
        // both have to be connected before an action can be recorded.
        g.window.events.add(narration);
        g.window.attach(this);
        // The clock calls back after each tick, so words that fall due while a test advances the
        // time are collected too and wait in heard for the next call of after.
        g.clock.afterTick = [this] { narration.follow(g.window.readerScreen); };
    }
    // A Reader is declared after its Game and so goes first, while the window and the clock still
    // exist. All three links are cut here, because the window, its events and the clock would
    // otherwise keep pointers into a dead object.
    ~Reader() override
    {
        g.window.attach(nullptr);
        g.window.events.remove(narration);
        g.clock.afterTick = nullptr;
    }
    void refresh(Prop changed) override
    {
        if (changed == Prop::Announced)
            heard << g.window.announcement();
    }
    // Runs the action, lets the narration catch up with the screen and hands over what was heard,
    // leaving the list empty for the next call. Whatever was announced since the last call is
    // included, so a comparison with a single text also proves that nothing else was said in
    // between.
    template <class Action>
    QStringList after(Action action)
    {
        action();
        narration.follow(g.window.readerScreen);
        return std::exchange(heard, {});
    }

    Game& g;
    Narration narration;
    QStringList heard;
};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even a failed one. The
    // installed language is shared by the whole process, so without it a German test would leave
    // its texts to the next.
    void cleanup() { language::install({QStringLiteral("en")}, binDir); }
    void desktopLanguageChoosesOne_data();
    void desktopLanguageChoosesOne();
    void languageGame_data();
    void languageGame();
    void germanTurnIsHeard();
    void germanScoreSheet();
    void germanPicturesAndInstructions();
    void unknownLanguageKeepsTheEnglish();
    void onlyAWrittenFileOfTheLanguageItself();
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
    // An empty result stands for the game's own English. Here it comes from the list running out;
    // with "en-GB" before "de" it comes from English being met first, so the German behind it is
    // not taken.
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
    // The shipped languages are a fixed list handed in as a question, so the choice is tested
    // without regard to the files in the program folder. Names are asked for in the underscore
    // form, pt_BR and not pt-BR.
    const auto ship = [&shipped](const QString& language) { return shipped.contains(language); };
    QCOMPARE(language::chosen(desktop, ship), chosen);
}

void TestLanguage::languageGame_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown"); // File, New Game, THROW DICE, Four of a Kind, High Straight
    QTest::addColumn<QStringList>("setup"); // Player 1, Human, Continue, two people's status
    QTest::addColumn<QStringList>("ending"); // title, text, what a reader hears, congratulations
    QTest::addColumn<QStringList>("qt"); // Yes, No, a half
    // Seat 1 adds 50 for five of a kind to its 98 and ends on 148; seat 2 stays at 98 + 25 = 123.
    // Both rows of the table share these scores, since the same game is played in each language.
    QTest::newRow("German") << "de"
                            << QStringList{"&Datei", "Neues Spiel", "WÜRFELN", "Viererpasch", "Große Straße"}
                            << QStringList{"Spieler 1", "Mensch", "Weiter", "Spieler gg. Spieler"}
                            << QStringList{"Spielende!",
                                           "Endstand :\r-----------------\rSpieler 1 - 148\rSpieler 2 - 123\r"
                                           "-----------------\rSieger -> Spieler 1",
                                           "Endstand: Spieler 1 148, Spieler 2 123. Sieger: Spieler 1.",
                                           "Glückwunsch, Spieler 1!"}
                            << QStringList{"&Ja", "&Nein", "0,5"};
    QTest::newRow("Japanese") << "ja"
                              << QStringList{"ファイル(&F)", "新しいゲーム", "サイコロを振る", "フォーカード", "ラージストレート"}
                              << QStringList{"プレイヤ1", "人間", "続行", "人間 対 人間"}
                              << QStringList{"ゲーム終了！",
                                             "最終スコア：\r-----------------\rプレイヤ1 - 148\rプレイヤ2 - 123\r"
                                             "-----------------\r勝者 -> プレイヤ1",
                                             "最終スコア：プレイヤ1 148、プレイヤ2 123。勝者：プレイヤ1。",
                                             "おめでとう、プレイヤ1！"}
                              << QStringList{"はい(&Y)", "いいえ(&N)", "0.5"};
}

// Setup, the card, a turn's offers and the end box in the language; Qt's
// own buttons and the numbers too.
void TestLanguage::languageGame()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, ending);
    QFETCH(QStringList, qt);
    // The language is installed before the Game is made, as in each test here that plays one, so
    // its captions are looked up with that language in place. The returned name shows which
    // language was really chosen.
    QCOMPARE(language::install({language}, binDir), language);
    Game g;
    const ary& w = g.window;
    QCOMPARE(w.filex.caption(), shown[0]);
    QCOMPARE(w.newgamex.caption(), shown[1]);
    QCOMPARE(w.look().roller.caption(), shown[2]);
    QCOMPARE(card::caption(card::fourOfAKind), shown[3]);
    QCOMPARE(card::caption(card::highStraight), shown[4]);
    g.choose(g.window.newgamex);
    QCOMPARE(w.setup.player_name1.text(), setup[0]);
    QCOMPARE(w.setup.Option4.caption(), setup[1]);
    QCOMPARE(w.setup.Command2.caption(), setup[2]);
    g.window.setup.Option2.press();
    g.window.setup.Command2.onClick();
    QCOMPARE(w.look().player_stp.caption(), setup[3]);

    // Twelve rows are filled at once, which leaves each seat a single turn. Five sixes then offer
    // 50 on the open row before it is pressed.
    g.storeColumn(1, twelveRows(0));
    g.storeColumn(2, twelveRows(25));
    g.throwDice({6, 6, 6, 6, 6});
    g.throwDice({6, 6, 6, 6, 6});
    QCOMPARE(w.look().t(card::fiveOfAKind).caption(), QStringLiteral("50"));
    g.pressRow(card::fiveOfAKind);
    g.advance(3000);
    lastTurn(g);
    g.advance(1000);

    // The count is checked first because a failed comparison returns from the test, and front() of
    // an empty list is undefined.
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    const ScriptedDialogs::Box& box = g.dialogs.shown.front();
    QCOMPARE(box.title, ending[0]);
    QCOMPARE(box.text, ending[1]);
    QCOMPARE(box.spoken, ending[2]);
    QCOMPARE(w.look().player_det.caption(), ending[3]);

    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), qt[0]);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), qt[1]);
    QCOMPARE(QLocale().toString(0.5), qt[2]);
}

// Whose turn, a throw with its offers, a hold and the row scored, as a
// screen reader hears them in German; the rows read by their German captions.
void TestLanguage::germanTurnIsHeard()
{
    language::install({QStringLiteral("de")}, binDir);
    Game g;
    ary& w = g.window;
    Reader reader(g);
    QCOMPARE(reader.after([&g] { g.newGame(); }), QStringList{QStringLiteral("Spieler 1 ist am Zug")});
    g.advance(turn_timing::announcementMs + turn_timing::handOverMs);
    QCOMPARE(reader.after([&g] { g.throwDice({5, 5, 2, 6, 1}); }), QStringList{QStringLiteral("5 5 2 6 1")});
    QCOMPARE(reader.after([&g] { g.hold({1, 2}); }),
             QStringList{QStringLiteral("Würfel 1: 5, gehalten. Würfel 2: 5, gehalten")});
    // Two dice are held, so three are thrown. Three of a kind and Chance both count all five dice,
    // 5 + 5 + 3 + 3 + 3 = 19; the two further offers are the threes with 9 and the fives with 10.
    QCOMPARE(reader.after([&g] { g.throwDice({3, 3, 3}); }),
             QStringList{QStringLiteral("5 5 3 3 3. Angebote: Full House 25, Dreierpasch 19, Chance 19, 2 weitere")});
    w.describeForReader();
    QCOMPARE(w.look().t(card::threeOfAKind).accessibleName(), QStringLiteral("Dreierpasch: 19, angeboten"));
    QCOMPARE(reader.after([&g] { g.pressRow(card::fullHouse); }), QStringList{QStringLiteral("Full House 25 Summe 25")});
    g.advance(turn_timing::turnChangeMs);
    // An empty action fetches what the clock's ticks brought up during the advance.
    QCOMPARE(reader.after([] {}), QStringList{QStringLiteral("Spieler 2 ist am Zug")});
    QCOMPARE(reader.after([&w] { input_gate::choose(w.standingsx); }),
             QStringList{QStringLiteral("Runde 1 von 13. Spieler 1 25, Spieler 2 0. Spieler 1 führt.")});
}

// The sheet's pages, its line of the game and the review's column headings in German.
void TestLanguage::germanScoreSheet()
{
    language::install({QStringLiteral("de")}, binDir);
    Game g;
    ScoreSheetView view(g.window.sheet);
    g.newGame();
    input_gate::choose(g.window.sheetx);
    QCOMPARE(view.pages().tabText(0), QStringLiteral("&Blöcke"));
    QCOMPARE(view.pages().tabText(1), QStringLiteral("&Rückblick"));
    QCOMPARE(view.pages().tabText(2), QStringLiteral("&Diagramme"));
    // Rows of the card count from 1, header items of the table from 0.
    QCOMPARE(view.cards().verticalHeaderItem(card::fourOfAKind - 1)->text(), QStringLiteral("Viererpasch"));
    QCOMPARE(view.cards().horizontalHeaderItem(0)->text(), QStringLiteral("Spieler 1 (am Zug)"));
    QStringList headers;
    for (int column = 0; column < view.decisions().columnCount(); ++column)
        headers << view.decisions().horizontalHeaderItem(column)->text();
    QCOMPARE(headers, (QStringList{"Runde", "Spieler", "Erster Wurf", "Glück im ersten Wurf", "Gehalten",
                                   "Experte hielt", "Kosten Halten", "Chance verloren Halten", "Letzter Wurf",
                                   "Glück im zweiten Wurf", "Gewählte Zeile", "Zeile des Experten", "Kosten Zeile",
                                   "Chance verloren Zeile"}));
    QCOMPARE(g.window.sheet.standing(), QStringLiteral("Runde 1 von 13: Spieler 1 ist am Zug."));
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
    // The path alone could name a copy of the English picture; differing bytes show that it is
    // another one.
    QVERIFY(germanFile.readAll() != englishFile.readAll());
    // A picture without words is the program's own.
    QCOMPARE(MovieView::fileFor(pictureFolders(binDir, language::current()), media_names::spinnerPicture, 1),
             binDir + QStringLiteral("/gfx/spinner.gif"));

    QCOMPARE(language::document(binDir, QStringLiteral("Read_Me.htm")), binDir + QStringLiteral("/Read_Me.de.htm"));
    // The folder is empty, so with German still installed the English name comes back, though no
    // file of that name is there either.
    QTemporaryDir onlyEnglish;
    QCOMPARE(language::document(onlyEnglish.path(), QStringLiteral("Read_Me.htm")),
             onlyEnglish.path() + QStringLiteral("/Read_Me.htm"));
}

// The English tests prove the English texts; loading a language the game
// does not ship must change none of them, nor Qt's, nor the numbers.
void TestLanguage::unknownLanguageKeepsTheEnglish()
{
    language::install({QStringLiteral("de")}, binDir);
    // German goes in first so that the failed choice has something to undo: an empty name is
    // returned, and the checks below must find no German left.
    QCOMPARE(language::install({QStringLiteral("xx"), QStringLiteral("C")}, binDir), QString());
    Game g;
    QCOMPARE(g.window.filex.caption(), QStringLiteral("&File"));
    QCOMPARE(g.window.look().roller.caption(), QStringLiteral("THROW DICE"));
    QCOMPARE(card::caption(card::fourOfAKind), QStringLiteral("Four of a Kind"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    QCOMPARE(QLocale().toString(0.5), QStringLiteral("0.5"));
    QCOMPARE(language::document(binDir, QStringLiteral("Read_Me.htm")), binDir + QStringLiteral("/Read_Me.htm"));
    QCOMPARE(MovieView::fileFor(pictureFolders(binDir, language::current()), media_names::firstSeatPicture, 1),
             binDir + QStringLiteral("/gfx/p1.gif"));
}

// A program folder whose German is still empty and whose French has only
// "fr": an empty German is passed over, and a desktop asking for Canadian
// French gets the French, named as the file it loaded.
void TestLanguage::onlyAWrittenFileOfTheLanguageItself()
{
    QTemporaryDir program;
    const QString translations = language::folder(program.path());
    QVERIFY(QDir().mkpath(translations));
    // A file of no bytes exists but holds no translation, so finding the name is not enough to
    // choose German.
    QFile empty(translations + QStringLiteral("/quintroll_de.qm"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QFile::copy(language::folder(binDir) + QStringLiteral("/quintroll_fr.qm"),
                        translations + QStringLiteral("/quintroll_fr.qm")));
    QCOMPARE(language::install({QStringLiteral("de-DE"), QStringLiteral("fr-CA")}, program.path()),
             QStringLiteral("fr"));
    QCOMPARE(QCoreApplication::translate("MenuBar", "&File"), QStringLiteral("&Fichier"));
    // French is loaded at this point, so the English menu text also shows that a choice that finds
    // nothing removes the language before it.
    QCOMPARE(language::install({QStringLiteral("de-DE")}, program.path()), QString());
    QCOMPARE(QCoreApplication::translate("MenuBar", "&File"), QStringLiteral("&File"));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
