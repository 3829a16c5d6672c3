#include "game.h"

#include "app/game_views.h"
#include "platform/views/form_view.h"
#include "platform/views/main_window_view.h"
#include "platform/views/showing_watch.h"
#include "rules/card.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

// What a screen reader finds in the windows' accessibility tree at the
// moments of a game: each control's role, name and states, and the Press
// of a card row acting as the click on its band would.
namespace {

// The game's windows with their views, as the program builds them.
struct Windows {
    Windows()
    {
        main.show();
        game.window.describeForReader();
    }

    QAccessibleInterface* of(const Control& control) const
    {
        for (const FormWindow* window : {static_cast<const FormWindow*>(&main), static_cast<const FormWindow*>(&setup),
                                         static_cast<const FormWindow*>(&about)}) {
            if (QWidget* view = window->view(control))
                return QAccessible::queryAccessibleInterface(view);
        }
        return nullptr;
    }
    // Brings the reading up to date, as the desktop does once events are handled.
    void settle() { game.window.describeForReader(); }

    Game game;
    ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
    MainWindowView main{game.window, kit};
    FormView setup{game.window.setup, WindowStyle::sizable, kit};
    FormView about{game.window.about, WindowStyle::fixedDialog, kit};
};

// A control's reading as one line: role, name, then its states among
// focusable, checked, pressed, disabled and not showing.
QString reading(QAccessibleInterface* a)
{
    if (!a)
        return QStringLiteral("(no view)");
    const QAccessible::State s = a->state();
    QStringList states;
    if (s.focusable)
        states << QStringLiteral("focusable");
    if (s.checked)
        states << QStringLiteral("checked");
    if (s.pressed)
        states << QStringLiteral("pressed");
    if (s.disabled)
        states << QStringLiteral("disabled");
    if (s.invisible || s.offscreen)
        states << QStringLiteral("not showing");
    const QString role = QString::number(int(a->role()), 16);
    QStringList actions = a->actionInterface() ? a->actionInterface()->actionNames() : QStringList();
    actions.removeAll(QAccessibleActionInterface::setFocusAction());
    return role + u'|' + a->text(QAccessible::Name) + u'|' + states.join(u' ') +
           (actions.isEmpty() ? QString() : u'|' + actions.join(u' '));
}

QString role(QAccessible::Role r)
{
    return QString::number(int(r), 16);
}

// The widgets of the window that Tab stops on and that read no name, by
// kind and place.
QStringList unnamedTabStops(const QWidget& window)
{
    QStringList unnamed;
    for (QWidget* stop : window.findChildren<QWidget*>()) {
        if ((stop->focusPolicy() & Qt::TabFocus) &&
            QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name).isEmpty())
            unnamed << QStringLiteral("%1 at %2,%3").arg(stop->metaObject()->className()).arg(stop->x()).arg(stop->y());
    }
    return unnamed;
}

} // namespace

class TestReaderTree : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowAtEachMoment_data();
    void theMainWindowAtEachMoment();
    void theSetupAndAboutWindows();
    void aRowsPressIsAClickOnItsBand();
    void theBoardIsToldShowingAsThePanelMoves();
    void everyTabStopHasAName();
    void aThrowNeverPassesTheFocusToAGreyedControl();
};

using Moment = std::function<void(Game&)>;
Q_DECLARE_METATYPE(Moment)

void TestReaderTree::theMainWindowAtEachMoment_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("die1");
    QTest::addColumn<QString>("roller");
    QTest::addColumn<QString>("fullHouse");
    QTest::addColumn<QString>("status");

    const QString button = role(QAccessible::Button);
    const QString text = role(QAccessible::StaticText);
    QTest::newRow("before a game") << Moment([](Game&) {}) << button + "|Die 1: 1|focusable disabled not showing"
                                   << button + "|THROW DICE: throw 1 of 2|focusable disabled not showing"
                                   << button + "|Full House: open|focusable disabled not showing"
                                   << text + "|Status: Game Setup|";
    QTest::newRow("a person's first throw") << Moment([](Game& g) { g.newGame(); })
                                            << button + "|Die 1: 1|focusable disabled"
                                            << button + "|THROW DICE: throw 1 of 2|focusable|Press"
                                            << button + "|Full House: open|focusable disabled"
                                            << text + "|Status: Player vs. Player|";
    QTest::newRow("die 1 held") << Moment([](Game& g) {
        g.newGame();
        g.throwDice({3, 3, 3, 6, 6});
        g.hold({1});
    }) << button + "|Die 1: 3, held|focusable checked pressed|Press"
       << button + "|THROW DICE: throw 2 of 2|focusable|Press" << button + "|Full House: open|focusable disabled"
       << text + "|Status: Player vs. Player|";
    QTest::newRow("the card takes a press") << Moment([](Game& g) {
        g.newGame();
        g.throwDice({3, 3, 3, 6, 6});
        g.hold({1, 2, 3, 4, 5});
        g.throwDice({});
    }) << button + "|Die 1: 3|focusable disabled"
       << button + "|THROW DICE: throw 1 of 2|focusable disabled"
       << button + "|Full House: 25, offered, framed|focusable|Press" << text + "|Status: Player vs. Player|";
    QTest::newRow("the computer's turn") << Moment([](Game& g) {
        g.newGame(true, true);
        g.random.faces({6, 6, 6, 6, 6});
        g.advance(Pacing{}.ms(ComputerWait::openingThrow) + turn_timing::rollMs);
    }) << button + "|Die 1: 6|focusable disabled" << button + "|THROW DICE: throw 2 of 2|focusable disabled"
       << button + "|Full House: open|focusable disabled" << text + "|Status: Comp vs. Comp|";
}

void TestReaderTree::theMainWindowAtEachMoment()
{
    QFETCH(Moment, moment);
    QFETCH(QString, die1);
    QFETCH(QString, roller);
    QFETCH(QString, fullHouse);
    QFETCH(QString, status);
    Windows w;
    ary& main = w.game.window;
    moment(w.game);
    w.settle();
    QCOMPARE(reading(w.of(main.look().die(1))), die1);
    QCOMPARE(reading(w.of(main.look().roller)), roller);
    QCOMPARE(reading(w.of(main.look().t(card::fullHouse))), fullHouse);
    QCOMPARE(reading(w.of(main.look().player_stp)), status);
}

void TestReaderTree::theSetupAndAboutWindows()
{
    Windows w;
    ary& main = w.game.window;
    input_gate::choose(main.newgamex);
    w.settle();
    const p_setup& s = main.setup;
    QCOMPARE(QAccessible::queryAccessibleInterface(&w.setup)->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(&w.main)->role(), QAccessible::Window);
    QCOMPARE(reading(w.of(s.Picture1)), role(QAccessible::Grouping) + "|Player 1|");
    QCOMPARE(reading(w.of(s.Label2)), role(QAccessible::StaticText) + "|Player 1|");
    QCOMPARE(reading(w.of(s.Option4)), role(QAccessible::RadioButton) + "|Human|focusable checked|Press");
    QCOMPARE(reading(w.of(s.Option1)), role(QAccessible::RadioButton) + "|Computer|focusable|Press");
    // The computer's drawn name is in a disabled box Tab skips: its option says it.
    QCOMPARE(reading(w.of(s.Option3)),
             role(QAccessible::RadioButton) + "|Computer: " + s.player_name2.text() + "|focusable checked|Press");
    QCOMPARE(reading(w.of(s.Command2)), role(QAccessible::Button) + "|Continue|focusable|Press");
    // The main window waits behind the setup, its tray under the panel.
    QCOMPARE(reading(w.of(main.look().roller)),
             role(QAccessible::Button) + "|THROW DICE: throw 1 of 2|focusable disabled not showing");

    main.setup.Command1.onClick();
    input_gate::choose(main.aboutx);
    w.settle();
    const frmAbout& a = main.about;
    QCOMPARE(QAccessible::queryAccessibleInterface(&w.about)->role(), QAccessible::Dialog);
    QCOMPARE(reading(w.of(a.Label1)), role(QAccessible::Link) + u'|' + a.Label1.caption() + "|focusable|Press");
    QCOMPARE(reading(w.of(a.Label2)), role(QAccessible::Link) + u'|' + a.Label2.caption() + "|focusable|Press");
    QCOMPARE(reading(w.of(a.cmdOK)), role(QAccessible::Button) + "|OK|focusable|Press");
}

// A reader's Press on a row commits it only while the card takes a press,
// and commits the row pressed, as a click on the card there would.
void TestReaderTree::aRowsPressIsAClickOnItsBand()
{
    Windows w;
    Game& g = w.game;
    ary& main = g.window;
    g.newGame();
    g.throwDice({3, 3, 3, 6, 6});
    QAccessibleInterface* threes = w.of(main.look().t(card::threes));
    QVERIFY(!threes->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    threes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(main.look().t(card::threes).caption(), QString());
    g.hold({1, 2, 3, 4, 5});
    g.throwDice({});
    threes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(main.look().t(card::threes).backColor(), colors::committedGreen);
    QCOMPARE(main.look().t(card::threes).caption(), QStringLiteral(" 9"));
    QCOMPARE(main.look().t(card::fullHouse).caption(), QString());
}

// A reader that met the board under the panel hears each control of it
// start showing once the panel hides, and stop as it covers them again,
// each change once: its review would skip the board otherwise.
void TestReaderTree::theBoardIsToldShowingAsThePanelMoves()
{
    Windows w;
    ary& main = w.game.window;
    showing_watch::report();
    const std::vector<const Control*> board{&main.look().die(1),
                                            &main.look().roller,
                                            &main.look().throw_,
                                            &main.look().t(card::aces),
                                            &main.look().t(card::upperSum),
                                            &main.look().t(card::fullHouse),
                                            &main.look().t(card::grandTotal),
                                            &main.look().player_name,
                                            &main.look().Image1,
                                            &main.look().Picture3};
    for (const bool shown : {true, false}) {
        if (shown) {
            w.game.newGame();
        } else {
            w.game.dialogs.answers = {true};
            input_gate::choose(main.newgamex);
        }
        w.settle();
        const QHash<const QWidget*, bool> told = showing_watch::report();
        for (const Control* c : board) {
            QCOMPARE(told.value(w.main.view(*c), !shown), shown);
            QCOMPARE(reading(w.of(*c)).contains(QStringLiteral("not showing")), !shown);
        }
        QVERIFY(showing_watch::report().isEmpty());
    }
}

// Tab never lands on a control that says nothing, in any window as it
// opens; the play area, which holds the focus between the controls' turns
// (after About closes), is no Tab stop and reads its name.
void TestReaderTree::everyTabStopHasAName()
{
    Windows w;
    ary& main = w.game.window;
    QCOMPARE(unnamedTabStops(w.main), QStringList());
    input_gate::choose(main.newgamex);
    QCOMPARE(unnamedTabStops(w.setup), QStringList());
    main.setup.Command1.onClick();
    input_gate::choose(main.aboutx);
    QCOMPARE(unnamedTabStops(w.about), QStringList());
    QWidget* playArea = w.main.centralWidget();
    QVERIFY(!(playArea->focusPolicy() & Qt::TabFocus));
    QCOMPARE(QAccessible::queryAccessibleInterface(playArea)->text(QAccessible::Name), QStringLiteral("Board"));
}

// A throw takes THROW DICE and the dice out of use while it rolls: the
// focus on them waits in the play area, and never passes on to the next Tab
// stop, a card row the roll greys, which a reader would read out first.
void TestReaderTree::aThrowNeverPassesTheFocusToAGreyedControl()
{
    Windows w;
    Game& g = w.game;
    ary& main = g.window;
    QApplication::setActiveWindow(&w.main);
    QStringList greyed;
    QObject::connect(qApp, &QApplication::focusChanged, &w.main, [&greyed](QWidget*, QWidget* now) {
        QAccessibleInterface* a = now ? QAccessible::queryAccessibleInterface(now) : nullptr;
        if (a && a->state().disabled)
            greyed << a->text(QAccessible::Name);
    });
    g.newGame();
    g.advance(turn_timing::announcementMs + turn_timing::handOverMs);
    for (Control* focused : {static_cast<Control*>(&main.setUp().control(main.look().roller)), static_cast<Control*>(&main.setUp().control(main.look().die(1)))}) {
        w.settle();
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), w.main.view(*focused));
        input_gate::pressOn(main.look().roller, 1, 1, 1, 0);
        QCOMPARE(QApplication::focusWidget(), w.main.centralWidget());
        g.advance(turn_timing::rollMs);
        g.hold({1, 2});
    }
    QCOMPARE(greyed, QStringList());
}

QTEST_MAIN(TestReaderTree)
#include "test_reader_tree.moc"
