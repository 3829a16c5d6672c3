/*
 * Drives the Help menu and the About window through a simulated game and checks what reached the
 * desktop. Each test builds its own Game, invokes a menu item, a control's handler or the registry
 * reader, then inspects the records the Game keeps: addresses opened and programs started in
 * g.shell, boxes and documents in g.dialogs. Failures and installed tools are set up on those same
 * objects beforehand, so a setting such as openFails has to precede the action it affects.
 */
#include "game.h"

#include "rules/card.h"
#include "windows/pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The game as the player sees it and as it runs: the state record, the
// dice, the card and the timers.
QString snapshot(const Game& g)
{
    const Module1& s = g.window.look().state;
    QStringList parts{QString::number(s.hold_enabled), QString::number(s.throw_count),
                      QString::number(s.current_player), QString::number(s.game_running),
                      QString::number(s.game_over), s.player_names[1], s.player_names[2]};
    // Seats and rows count from 1, so both loops include their upper bound.
    for (int p = 1; p <= Module1::seats; ++p)
        for (int r = 1; r <= Module1::rows; ++r)
            parts << card::texts(s.cards[p])[r];
    const ary& w = g.window;
    // Only whether each timer runs is recorded, not how far it has got.
    for (const Timer* t : {&w.look().Timer1, &w.look().start_flash, &w.look().p_anim_off, &w.look().hold_timer, &w.look().comp_push, &w.look().comp_choose,
                           &w.look().go_next})
        parts << QString::number(t->enabled());
    parts << g.faces() << g.column() << w.look().player_stp.caption() << QString::number(w.look().roller.enabled())
          << QString::number(w.look().Picture2.visible()) << QString::number(w.enabled());
    // The separator keeps neighbouring numbers apart: without it 1 then 12 would read the same as
    // 11 then 2.
    return parts.join(u'/');
}

// Sees what a window asks of its view, such as taking the focus.
struct RecordingView : ControlView {
    // Appends without merging repeats, so a test that cares about one action clears the list just
    // before it.
    void refresh(Prop changed) override { props << changed; }
    QList<Prop> props;
};

const QString msinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString toolsKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds; QFETCH picks the columns up
// by name.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void instructionsOpenTheDocumentAndLeaveTheGame_data();
    void instructionsOpenTheDocumentAndLeaveTheGame();
    void linkTheDesktopCannotOpenSaysSo_data();
    void linkTheDesktopCannotOpenSaysSo();
    void aboutDisablesTheMainWindowUntilClosed_data();
    void aboutDisablesTheMainWindowUntilClosed();
    void aboutOpensInItsDesignState();
    void emailIsDisplayOnly();
    void keyValues_data();
    void keyValues();
    void systemInfo_data();
    void systemInfo();
};

void TestHelp::instructionsOpenTheDocumentAndLeaveTheGame_data()
{
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<bool>("openerMissing");
    QTest::newRow("before any game") << false << false;
    QTest::newRow("between two throws") << true << false;
    QTest::newRow("no opener, before any game") << false << true;
    QTest::newRow("no opener, between two throws") << true << true;
}

// Where the desktop cannot open them, the game shows the instructions itself.
void TestHelp::instructionsOpenTheDocumentAndLeaveTheGame()
{
    QFETCH(bool, inGame);
    QFETCH(bool, openerMissing);
    Game g;
    // A throw of 3 3 3 6 6 leaves a turn in progress, so the snapshot has dice and offers that a
    // careless menu command could disturb.
    if (inGame) {
        g.newGame();
        g.throwDice({3, 3, 3, 6, 6});
    }
    g.shell.openFails = openerMissing;
    const QString before = snapshot(g);

    g.choose(g.window.instx);

    const QString instructions = g.platform.programFolder + "/Read_Me.htm";
    // The attempt is recorded even when opening fails, so this holds for all four rows; only the
    // fallback below differs.
    QCOMPARE(g.shell.opened, QStringList{instructions});
    QCOMPARE(g.dialogs.documents, openerMissing ? QStringList{instructions} : QStringList{});
    // The fallback is the document itself, with no message box before or after it.
    QVERIFY(g.dialogs.shown.empty());
    QCOMPARE(snapshot(g), before);
    QVERIFY(g.shell.started.isEmpty());
}

void TestHelp::linkTheDesktopCannotOpenSaysSo_data()
{
    QTest::addColumn<int>("link");
    QTest::newRow("web site") << 1;
    QTest::newRow("second web site") << 2;
}

void TestHelp::linkTheDesktopCannotOpenSaysSo()
{
    QFETCH(int, link);
    Game g;
    g.shell.openFails = true;
    g.choose(g.window.aboutx);
    frmAbout& about = g.window.about;
    const Label& label = link == 1 ? about.Label1 : about.Label2;
    // Read before the click, because the click unloads the window that owns the label.
    const QString address = label.caption();

    label.onClick();

    QCOMPARE(g.shell.opened, QStringList{address});
    // The count is checked first: QCOMPARE leaves the test on a mismatch, so the indexing below
    // never meets an empty list.
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QVERIFY(!g.dialogs.shown[0].question);
    QCOMPARE(g.dialogs.shown[0].text, "This desktop could not open the address " + address + ".");
    QVERIFY(g.dialogs.documents.isEmpty());
    // A failed link still closes About and gives the main window back, just as a successful one
    // does.
    QVERIFY(!about.loaded());
    QVERIFY(g.window.enabled());
}

void TestHelp::aboutDisablesTheMainWindowUntilClosed_data()
{
    using Close = std::function<void(frmAbout&)>;
    QTest::addColumn<Close>("close");
    QTest::addColumn<int>("link"); // the label whose address opens, or 0
    QTest::newRow("OK") << Close([](frmAbout& a) { a.cmdOK_Click(); }) << 0;
    QTest::newRow("Enter") << Close([](frmAbout& a) {
        // On failure QVERIFY returns from this lambda only; the test is marked as failed, but its
        // body carries on with the checks after close().
        QVERIFY(a.cmdOK.isDefault());
        a.cmdOK.onClick();
    }) << 0;
    QTest::newRow("close box") << Close([](frmAbout& a) { a.closeBox(); }) << 0;
    QTest::newRow("web site") << Close([](frmAbout& a) { a.Label1.onClick(); }) << 1;
    QTest::newRow("second web site") << Close([](frmAbout& a) { a.Label2.onClick(); }) << 2;
}

void TestHelp::aboutDisablesTheMainWindowUntilClosed()
{
    using Close = std::function<void(frmAbout&)>;
    QFETCH(Close, close);
    QFETCH(int, link);
    Game g;
    RecordingView mainView;
    g.window.attach(&mainView);
    frmAbout& about = g.window.about;

    g.choose(g.window.aboutx);
    QVERIFY(!g.window.enabled());
    QVERIFY(about.loaded() && about.visible());
    QCOMPARE(about.owner(), &g.window);

    // Drops whatever opening About caused, so a Focus found below must come from closing it.
    mainView.props.clear();
    close(about);
    QVERIFY(!about.loaded() && !about.visible());
    QVERIFY(g.window.enabled());
    QVERIFY(mainView.props.contains(Prop::Focus));
    // For link 0 the list is empty: OK, Enter and the close box must open no address.
    const QStringList opened = link == 1   ? QStringList{about.Label1.caption()}
                               : link == 2 ? QStringList{about.Label2.caption()}
                                           : QStringList{};
    QCOMPARE(g.shell.opened, opened);
}

void TestHelp::aboutOpensInItsDesignState()
{
    Game g;
    frmAbout& about = g.window.about;
    g.choose(g.window.aboutx);
    QCOMPARE(about.caption(), "About Quintroll");
    QCOMPARE(about.cmdSysInfo.caption(), "&System Info...");
    QCOMPARE(about.picIcon.picture(), pictures::aboutStrip);
    QVERIFY(about.Label1.caption().startsWith("https://"));
    QVERIFY(about.Label2.caption().startsWith("https://"));
    QVERIFY(about.Label1.caption() != about.Label2.caption());
    QVERIFY(about.Label4.caption().contains(u'@'));
    for (const Label* l : {&about.Label1, &about.Label2, &about.Label4})
        QVERIFY(l->handCursor());
    QCOMPARE(about.children().front(), &about.cmdOK);
    QCOMPARE(about.children().back(), &about.lblTitle);

    // Whatever an opening changed, the next one starts afresh.
    about.Label1.setCaption("changed");
    about.cmdOK_Click();
    g.choose(g.window.aboutx);
    QVERIFY(about.Label1.caption().startsWith("https://"));
}

void TestHelp::emailIsDisplayOnly()
{
    Game g;
    g.choose(g.window.aboutx);
    // The label may have no handler at all; that passes as well as a handler that does nothing.
    if (g.window.about.Label4.onClick)
        g.window.about.Label4.onClick();
    QVERIFY(g.window.about.loaded());
    QVERIFY(!g.window.enabled());
    QVERIFY(g.shell.opened.isEmpty());
}

void TestHelp::keyValues_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("value");

    const QByteArray path("C:\\Tools\\msinfo32.exe");
    // A failed read must empty the caller's string, so the expected value is "" and not the
    // "before" it started with.
    QTest::newRow("missing key") << false << "PATH" << 1u << path << false << "";
    // The data is stored under OTHER while the test asks for PATH, so the key is found but the
    // value is not.
    QTest::newRow("missing value") << true << "OTHER" << 1u << path << false << "";
    QTest::newRow("string with its zero") << true << "PATH" << 1u << path + '\0' << true << QString(path);
    QTest::newRow("string without it") << true << "PATH" << 1u << path << true << QString(path);
    // 1025 bytes must be refused outright, not cut to fit.
    QTest::newRow("longer than the buffer") << true << "PATH" << 1u << QByteArray(1025, 'x') << false << "";
    // The bytes are little-endian: 05 01 00 00 is 0x105, or 261 in decimal. The explicit length
    // matters because the literal contains zero bytes, at which a plain conversion would stop.
    QTest::newRow("32-bit 0x105") << true << "PATH" << 4u << QByteArray("\x05\x01\x00\x00", 4) << true << "261";
    QTest::newRow("32-bit 0x01020304") << true << "PATH" << 4u << QByteArray("\x04\x03\x02\x01", 4) << true
                                        << "16909060";
    // Data that is neither a string nor a 32-bit number counts as read, yet leaves the caller's
    // string as it was.
    QTest::newRow("other type") << true << "PATH" << 3u << QByteArray("\x01\x02", 2) << true << "before";
}

void TestHelp::keyValues()
{
    QFETCH(bool, keyExists);
    QFETCH(QString, valueName);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, read);
    QFETCH(QString, value);
    Game g;
    if (keyExists)
        g.registry.set(Registry::localMachine, msinfoKey, valueName, {type, data});

    // A recognisable starting value tells an emptied string from an untouched one.
    QString keyVal = QStringLiteral("before");
    QCOMPARE(g.window.about.GetKeyValue(Registry::localMachine, msinfoKey, QStringLiteral("PATH"), keyVal), read);
    QCOMPARE(keyVal, value);
}

void TestHelp::systemInfo_data()
{
    QTest::addColumn<QString>("registryPath");  // the MSINFO PATH value, if any
    QTest::addColumn<QString>("toolsLocation"); // "with" or "without" the program, or none
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QString>("started"); // "location" for the program in the tools folder

    const QStringList none;
    QTest::newRow("a desktop tool") << "" << "" << QStringList{"hardinfo"} << "/usr/bin/hardinfo";
    // hardinfo2 wins although lshw-gtk comes first here, so the program's own order of preference
    // decides, not the order in this row.
    QTest::newRow("the first desktop tool listed")
        << "" << "" << QStringList{"lshw-gtk", "hardinfo2"} << "/usr/bin/hardinfo2";
    QTest::newRow("none found") << "" << "" << none << "";
    // The registry path is started exactly as stored, although a desktop tool is also available.
    QTest::newRow("registry path before the desktop's")
        << "C:\\Tools\\msinfo32.exe" << "" << QStringList{"hardinfo"} << "C:\\Tools\\msinfo32.exe";
    QTest::newRow("tools folder with the program") << "" << "with" << none << "location";
    // The registry names a folder, but without the program file in it nothing may be started and
    // the message appears instead.
    QTest::newRow("tools folder without it") << "" << "without" << none << "";
}

void TestHelp::systemInfo()
{
    QFETCH(QString, registryPath);
    QFETCH(QString, toolsLocation);
    QFETCH(QStringList, onPath);
    QFETCH(QString, started);
    Game g;
    if (!registryPath.isEmpty())
        g.registry.set(Registry::localMachine, msinfoKey, "PATH", {Registry::string, registryPath.toLocal8Bit()});
    // Lives to the end of the test, since the program file has to exist when the button is
    // clicked.
    QTemporaryDir dir;
    const QString location = dir.filePath("Shared Tools");
    if (!toolsLocation.isEmpty())
        g.registry.set(Registry::localMachine, toolsKey, "MSINFO", {Registry::string, location.toLocal8Bit()});
    if (toolsLocation == "with") {
        // Where the backslash is an ordinary file name character, this makes a single file called
        // "Shared Tools\MSINFO32.EXE" directly in the temporary folder, so no subfolder has to be
        // created.
        QFile program(location + "\\MSINFO32.EXE");
        QVERIFY(program.open(QIODevice::WriteOnly));
    }
    for (const QString& tool : onPath)
        g.shell.onPath[tool] = "/usr/bin/" + tool;
    // The temporary folder's name is known only now, so the row holds a marker that is replaced by
    // the real path here.
    if (started == "location")
        started = location + "\\MSINFO32.EXE";

    g.choose(g.window.aboutx);
    g.window.about.cmdSysInfo.onClick();

    // Exactly one program or none: a second start after a successful one would fail here too.
    QCOMPARE(g.shell.started, started.isEmpty() ? QStringList{} : QStringList{started});
    if (started.isEmpty()) {
        QCOMPARE(g.dialogs.shown.size(), size_t(1));
        QCOMPARE(g.dialogs.shown[0].title, QString());
        QCOMPARE(g.dialogs.shown[0].text, unavailable);
        QVERIFY(!g.dialogs.shown[0].question);
    } else {
        QVERIFY(g.dialogs.shown.empty());
    }
    // Unlike the links, System Info leaves About open and the main window disabled, whether or not
    // a program was started.
    QVERIFY(g.window.about.loaded());
    QVERIFY(!g.window.enabled());
}

// Creates a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestHelp)
#include "test_help.moc"
