#include "game.h"
#include "snapshot.h"

#include "app/game_views.h"
#include "expert/expert_table.h"
#include "platform/views/main_window_view.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>

// Real keys from the X server, through a window manager's focus, into the
// real main window over the test game (scripted dice, virtual time): the
// menus keep their keys and give the play area its keys back.
class TestMenuTurn : public QObject {
    Q_OBJECT

private slots:
    void aTurnIsTheSameWithMenusBetweenItsSteps();
    void expertComputerByKeyboardAlone();
};

namespace {

struct Shown {
    Shown() { view.show(); }

    Game game;
    ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
    MainWindowView view{game.window, kit};
};

// Keys typed as a person types them, into whichever window has the focus.
bool type(const QString& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

struct Step {
    const char* key;
    bool roll; // a throw: the dice land before the next step
};

// Opens a menu by keyboard (Alt and its letter, or F10), moves in it and
// closes it with Escape, waiting for each to arrive.
void menuBetweenSteps(int step)
{
    static const std::array<const char*, 3> openers{"alt+f", "alt+h", "F10"};
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(type(QLatin1String(openers[std::size_t(step) % openers.size()])));
    QTRY_VERIFY(openMenu());
    QAction* first = openMenu()->activeAction();
    QVERIFY(type(QStringLiteral("Down")));
    QTRY_VERIFY(openMenu()->activeAction() != first);
    QVERIFY(type(QStringLiteral("Escape")));
    QTRY_VERIFY(!openMenu());
    QTRY_COMPARE(QApplication::focusWidget(), focus);
}

// A person's whole turn by keys: Space, 1, 3, Space, Down, Enter; the game
// after each step.
void playTurn(bool menus, QStringList& shots)
{
    Shown s;
    ary& w = s.game.window;
    QTRY_VERIFY(s.view.isActiveWindow());
    s.game.newGame();
    // Setup closed, the focus is where the person acts next.
    QTRY_COMPARE(QApplication::focusWidget(), s.view.view(w.look().roller));
    s.game.random.faces({3, 5, 3, 6, 1});
    s.game.random.faces({3, 3, 4});
    const std::array<Step, 6> steps{{{"space", true}, {"1", false}, {"3", false}, {"space", true}, {"Down", false},
                                      {"Return", false}}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (menus) {
            menuBetweenSteps(int(i));
            if (QTest::currentTestFailed())
                return;
        }
        // Every step changes the game: it has arrived once the game differs.
        const QStringList before = snapshot(w);
        QVERIFY(type(QLatin1String(steps[i].key)));
        QTRY_VERIFY2(snapshot(w) != before, steps[i].key);
        if (steps[i].roll)
            s.game.advance(turn_timing::rollMs);
        shots << snapshot(w).join(u'\n');
    }
}

} // namespace

void TestMenuTurn::aTurnIsTheSameWithMenusBetweenItsSteps()
{
    QStringList plain, withMenus;
    playTurn(false, plain);
    if (QTest::currentTestFailed())
        return;
    playTurn(true, withMenus);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(plain.size(), 6);
    for (qsizetype i = 0; i < plain.size(); ++i)
        QCOMPARE(withMenus[i], plain[i]);
}

// F10, Up to the File menu's last command (Exit), twice more to Expert
// Computer, Enter: the Expert's check mark.
void TestMenuTurn::expertComputerByKeyboardAlone()
{
    Shown s;
    ary& w = s.game.window;
    w.expertTable.load(QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin"));
    w.expertTable.wait();
    QTRY_VERIFY(s.view.isActiveWindow());
    QVERIFY(type(QStringLiteral("F10")));
    QTRY_VERIFY(openMenu());
    QVERIFY(type(QStringLiteral("Up")));
    const auto highlighted = [] { return openMenu()->activeAction() ? openMenu()->activeAction()->text() : QString(); };
    QTRY_COMPARE(highlighted(), QStringLiteral("Exit"));
    QVERIFY(type(QStringLiteral("Up")));
    QTRY_COMPARE(highlighted(), QStringLiteral("Standings"));
    QVERIFY(type(QStringLiteral("Up")));
    QTRY_COMPARE(highlighted(), QStringLiteral("Score Sheet"));
    QVERIFY(type(QStringLiteral("Up")));
    QTRY_COMPARE(highlighted(), QStringLiteral("Expert Computer"));
    QVERIFY(type(QStringLiteral("Return")));
    QTRY_VERIFY(w.expertx.checked());
    QVERIFY(!openMenu());
}

QTEST_MAIN(TestMenuTurn)
#include "test_menu_turn.moc"
