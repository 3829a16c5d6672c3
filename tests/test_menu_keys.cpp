#include "game.h"
#include "snapshot.h"

#include "app/game_views.h"
#include "expert/expert_table.h"
#include "platform/views/main_window_view.h"
#include "platform/views/menu_bar_view.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The menus work by keyboard as in any program, on the real widgets, and
// while one is open the game's keys stay out of the game.
class TestMenuKeys : public QObject {
    Q_OBJECT

private slots:
    void anOpenMenuKeepsTheGameKeys_data();
    void anOpenMenuKeepsTheGameKeys();
    void escapeGivesTheKeysBackToThePlayArea();
    void expertComputerByKeyboardAlone();
    void f10InAnOpenMenuOpensFileAfresh();
};

namespace {

struct ShownGame {
    ShownGame()
    {
        view.show();
        view.activateWindow();
    }

    Game game;
    ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
    MainWindowView view{game.window, kit};
};

QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Lets the queued work of a closing menu run, as the event loop would.
void settle()
{
    QCoreApplication::processEvents();
}

// The highlighted command as a screen reader reads it: role, name, and
// whether it is checkable and checked; and that its menu finds it among
// its commands, as a reader checks before it trusts an object.
QString readHighlighted(QMenu& menu)
{
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&menu);
    QAccessibleInterface* command = shown->child(int(menu.actions().indexOf(menu.activeAction())));
    const QAccessible::State s = command->state();
    return QStringLiteral("%1|%2|%3%4|%5")
        .arg(int(command->role()), 0, 16)
        .arg(command->text(QAccessible::Name))
        .arg(s.checkable ? QStringLiteral("checkable") : QString())
        .arg(s.checked ? QStringLiteral(" checked") : QString())
        .arg(shown->indexOfChild(command) == menu.actions().indexOf(menu.activeAction()));
}


} // namespace

// After the second throw, with File or Help open: Down and Up move the
// menu's highlight, not the card's frame, and Enter runs the highlighted
// command (New Game's question, answered No; the instructions), never the
// framed row. Space, too, runs the command and throws nothing.
void TestMenuKeys::anOpenMenuKeepsTheGameKeys_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<Qt::Key>("runs");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("opened");
    QTest::newRow("File, Enter") << int(Qt::Key_F) << Qt::Key_Return << 1 << 0;
    QTest::newRow("File, Space") << int(Qt::Key_F) << Qt::Key_Space << 1 << 0;
    QTest::newRow("Help, Enter") << int(Qt::Key_H) << Qt::Key_Return << 0 << 1;
}

void TestMenuKeys::anOpenMenuKeepsTheGameKeys()
{
    QFETCH(int, letter);
    QFETCH(Qt::Key, runs);
    QFETCH(int, boxes);
    QFETCH(int, opened);
    ShownGame g;
    QVERIFY(QTest::qWaitForWindowActive(&g.view));
    g.game.newGame();
    g.game.throwDice({3, 3, 3, 6, 6});
    g.game.throwDice({3, 3});
    const QStringList before = snapshot(g.game.window);
    QTest::keyClick(&g.view, Qt::Key(letter), Qt::AltModifier);
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(snapshot(g.game.window), before);
    QTest::keyClick(menu, runs);
    settle();
    QVERIFY(!openMenu());
    QCOMPARE(snapshot(g.game.window), before);
    QCOMPARE(int(g.game.dialogs.shown.size()), boxes);
    QCOMPARE(int(g.game.shell.opened.size()), opened);
}

// Escape closes the menu and leaves the menu bar, so the next Space throws
// from the play area as it would have without the menu.
void TestMenuKeys::escapeGivesTheKeysBackToThePlayArea()
{
    ShownGame g;
    QVERIFY(QTest::qWaitForWindowActive(&g.view));
    ary& w = g.game.window;
    g.game.newGame();
    g.game.throwDice({3, 3, 3, 6, 6});
    // The window's own focus: without a window manager the main window is
    // not made active again after the menu's window closes.
    QWidget* focus = g.view.focusWidget();
    QVERIFY(focus);
    QTest::keyClick(&g.view, Qt::Key_F, Qt::AltModifier);
    QVERIFY(openMenu());
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    settle();
    QVERIFY(!openMenu());
    QCOMPARE(g.view.focusWidget(), focus);
    QVERIFY(!w.look().Timer1.enabled());
    QTest::keyClick(focus, Qt::Key_Space);
    QVERIFY(w.look().Timer1.enabled());
    QCOMPARE(w.look().state.throw_count, short(2));
}

// F10 opens the first menu; Up wraps to its last command, Exit, and twice
// more reaches Expert Computer.
void TestMenuKeys::expertComputerByKeyboardAlone()
{
    ShownGame g;
    QVERIFY(QTest::qWaitForWindowActive(&g.view));
    ary& w = g.game.window;
    w.expertTable.load(QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin"));
    w.expertTable.wait();
    QVERIFY(!w.expertx.checked());
    QTest::keyClick(&g.view, Qt::Key_F10);
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&File"));
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Exit"));
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Standings"));
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Score Sheet"));
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Expert Computer"));
    const QString checkBox = QString::number(int(QAccessible::CheckBox), 16);
    QCOMPARE(readHighlighted(*menu), checkBox + "|Expert Computer|checkable|1");
    QTest::keyClick(menu, Qt::Key_Return);
    settle();
    QVERIFY(w.expertx.checked());
    // Opened again as F10 opens it: the offscreen platform leaves the
    // closed menu's window active, and the window takes no key then.
    openFirstMenu(*g.view.menuBar());
    menu = openMenu();
    QVERIFY(menu);
    for (int up = 0; up < 4; ++up)
        QTest::keyClick(menu, Qt::Key_Up);
    QVERIFY(menu->activeAction());
    QCOMPARE(readHighlighted(*menu), checkBox + "|Expert Computer|checkable checked|1");
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(readHighlighted(*menu), QString::number(int(QAccessible::MenuItem), 16) + "|New Game||1");
}

// F10 opens File from wherever the menus stand, with no command
// highlighted, as it does from the window: over Options, and over File again.
void TestMenuKeys::f10InAnOpenMenuOpensFileAfresh()
{
    ShownGame g;
    QVERIFY(QTest::qWaitForWindowActive(&g.view));
    QTest::keyClick(&g.view, Qt::Key_F10);
    QTest::keyClick(openMenu(), Qt::Key_Right);
    QCOMPARE(openMenu()->title(), QStringLiteral("&Options"));
    for (int again = 0; again < 2; ++again) {
        QTest::keyClick(openMenu(), Qt::Key_F10);
        settle();
        QVERIFY(openMenu());
        QCOMPARE(openMenu()->title(), QStringLiteral("&File"));
        QCOMPARE(openMenu()->activeAction(), nullptr);
    }
}

QTEST_MAIN(TestMenuKeys)
#include "test_menu_keys.moc"
