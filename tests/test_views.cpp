/*
 * Puts the real widgets over the test game and checks that both sides agree. A change to a control
 * must show in its widget's pixels, place, visibility or accessible name, while clicks, keys and
 * resizes on a widget must come back to the game. ShownGame holds the two together: look() reads a
 * control, setUp().control() gives the same one for writing, and of() finds its widget. Controls
 * measure in twips, 15 to a pixel, so places are converted before they are compared. Looks are
 * tested on grabbed images, either against an earlier grab or at single pixels with a known
 * colour.
 */
#include "game.h"

#include "app/game_views.h"
#include "platform/views/classic_look.h"
#include "platform/views/form_view.h"
#include "platform/views/label_view.h"
#include "platform/views/main_window_view.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"
#include "platform/views/view_on_demand.h"
#include "windows/score_sheet.h"
#include "windows/score_sheet_view.h"

#include <QAccessible>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The main window's views over the test game, shown at the design size.
struct ShownGame {
    ShownGame() { view.show(); }

    // Null for a control that has no widget, as with mmc1.
    QWidget* of(const Control& control) const { return view.view(control); }

    // The order of these members matters: the view refers to the game's window and to the kit, so
    // both must be built before it and destroyed after it.
    Game game;
    ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
    MainWindowView view{game.window, kit};
};

// What a label's widget shows at its centre pixel.
QColor centreColour(QWidget* widget)
{
    const QImage shown = widget->grab().toImage();
    // Samples the middle column but the second row from the bottom, so a die of 41 by 41 is read
    // at (20, 39). The caption must not cover this point, since labelsMirrorTheirControls reads
    // the back colour with a "6" showing.
    return shown.pixelColor(shown.width() / 2, shown.height() - 2);
}

} // namespace

class TestViews : public QObject {
    Q_OBJECT

private slots:
    // After Tab, the focused die, THROW DICE or row shows the dotted focus
    // rectangle, drawn over its described look; a click in the play area
    // hides it again.
    void keyboardFocusShowsAndAClickHidesIt()
    {
        ShownGame g;
        // Without an active window there is no focus widget, and the Tab presses below would have
        // nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(&g.view));
        ary& w = g.game.window;
        g.game.newGame();
        g.game.throwDice({3, 3, 3, 6, 6});
        for (const Control* target : std::initializer_list<const Control*>{&w.look().die(2), &w.look().roller, &w.look().t(4)}) {
            QWidget* shown = g.of(*target);
            const QImage plain = shown->grab().toImage();
            // Each Tab goes to whichever widget has the focus at that moment. The limit of 40
            // turns a target that Tab cannot reach into a failed comparison below, not an endless
            // loop.
            for (int presses = 0; QApplication::focusWidget() != shown && presses < 40; ++presses)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), shown);
            const QImage focused = shown->grab().toImage();
            QVERIFY(focused != plain);
            // Only the dotted rectangle is new: the centre looks as described.
            QCOMPARE(focused.pixelColor(focused.rect().center()), plain.pixelColor(plain.rect().center()));
            QTest::mouseClick(g.of(w.look().Picture1), Qt::LeftButton);
            // Compared with the picture from before the focus came, so nothing of the rectangle
            // may remain.
            QCOMPARE(shown->grab().toImage(), plain);
        }
    }

    void twipsRoundToNearestPixelWithHalvesDown_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        // 9480 / 15 is 632 exactly; the next two rows are 369.33, which goes down, and 457.67,
        // which goes up.
        QTest::newRow("exact") << 9480.0 << 632;
        QTest::newRow("third") << 5540.0 << 369;
        QTest::newRow("two thirds") << 6865.0 << 458;
        // 22.5 / 15 is 1.5 and gives 1, and 37.5 / 15 is 2.5 and gives 2. It takes both rows:
        // rounding halves up would give 2 and 3, rounding them to even would give 2 and 2.
        QTest::newRow("half down") << 22.5 << 1;
        QTest::newRow("next half down") << 37.5 << 2;
        QTest::newRow("negative") << -750.0 << -50;
    }
    void twipsRoundToNearestPixelWithHalvesDown()
    {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
    }

    // The menu bar shows each menu's commands with their shortcuts, its
    // separators as lines alone, and the Expert's check mark.
    void menuBarShowsTheMenus()
    {
        Game game;
        ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
        MainWindowView view{game.window, kit};
        QStringList shown;
        for (const QAction* menu : view.menuBar()->actions()) {
            shown << menu->text();
            // A command is written as its text, a blank and its shortcut, so one without a
            // shortcut ends in a blank, as "Expert Computer " does. A separator adds its own text
            // to the dashes, so a captioned one would fail the comparison.
            for (const QAction* item : menu->menu()->actions())
                shown << (item->isSeparator() ? QStringLiteral("----") + item->text()
                                              : item->text() + u' ' + item->shortcut().toString());
        }
        QCOMPARE(shown, QStringList({"&File", "New Game F2", "----", "Expert Computer ", "Score Sheet F3", "Standings F4", "----",
                                     "Exit Ctrl+X", "&Options", "Pace as Described ", "Quick Pace ", "Step by Step ",
                                     "----", "Sound ", "----", "Coach ", "Coach Beyond 0.5 Points ", "Coach Beyond 1 Point ",
                                 "Coach Beyond 2 Points ", "Coach Beyond 5 Points ", "&Help", "Instructions Ctrl+I", "----", "About Ctrl+A", "----",
                                     "Hint Ctrl+H"}));
        const QAction* expert = view.menuBar()->actions().at(0)->menu()->actions().at(2);
        QVERIFY(expert->isCheckable());
        QVERIFY(!expert->isChecked());
    }

    // A reading set before the views are built, and one set after, reach
    // the widgets a screen reader asks; a button left unread keeps its caption.
    void readingsReachTheirWidgets()
    {
        Game game;
        // Set before the view exists, so the widget has to pick it up while it is being built and
        // not from a change.
        game.window.setUp().control(game.window.look().die(3)).setAccessibleName(QStringLiteral("Die 3: 3"));
        ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
        MainWindowView view{game.window, kit};
        QCOMPARE(view.view(game.window.look().die(3))->accessibleName(), QStringLiteral("Die 3: 3"));
        for (const Control* shown : std::initializer_list<const Control*>{&game.window.look().die(3), &game.window.look().roller,
                                                                            &game.window.look().die_move(3)}) {
            Control* control = &game.window.setUp().control(*shown);
            control->setAccessibleName(QStringLiteral("read"));
            QCOMPARE(view.view(*control)->accessibleName(), QStringLiteral("read"));
        }
        // With the reading cleared, the button's accessible name falls back to its caption.
        game.window.setUp().control(game.window.look().roller).setAccessibleName(QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(view.view(game.window.look().roller))->text(QAccessible::Name),
                 QStringLiteral("THROW DICE"));
    }

    // A label that takes clicks is a button to a reader, whose Press clicks
    // it only where a click would reach it: enabled, in an enabled window,
    // not under the panel. Other labels are text.
    void aClickableLabelIsPressedThroughItsAccessibleAction()
    {
        ShownGame g;
        ary& w = g.game.window;
        int clicks = 0;
        // Replaces the die's own handler, so a press that gets through is only counted and has no
        // effect on the game.
        w.setUp().control(w.look().die(2)).onClick = [&clicks] { ++clicks; };
        QAccessibleInterface* die = QAccessible::queryAccessibleInterface(g.of(w.look().die(2)));
        QCOMPARE(die->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(g.of(w.look().leader))->role(), QAccessible::StaticText);
        // Performs the action even when it is not offered and returns whether it was. A refused
        // press is thus tested twice: by the missing name, and by the count staying at 0.
        const auto press = [die] {
            const bool offered = die->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
            die->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return offered;
        };
        // Before the first game the die is disabled, the first of three reasons to refuse a press.
        // The panel over it and a disabled window follow, each tried with the reason before it
        // removed.
        QVERIFY(die->state().disabled);
        QVERIFY(!press());
        w.setUp().control(w.look().die(2)).setEnabled(true);
        QVERIFY(!die->state().disabled && die->state().offscreen); // under the panel before the first game
        QVERIFY(!press());
        w.setUp().control(w.look().Picture2).setVisible(false);
        QVERIFY(!die->state().offscreen);
        w.setEnabled(false);
        QVERIFY(die->state().disabled);
        QVERIFY(!press());
        // None of the three refused presses may have reached the handler.
        QCOMPARE(clicks, 0);
        w.setEnabled(true);
        QVERIFY(press());
        QCOMPARE(clicks, 1);
    }

    void widgetsLieWhereTheirControlsSay()
    {
        ShownGame g;
        const ary& w = g.game.window;
        QCOMPARE(g.view.centralWidget()->size(), QSize(632, 433));
        // One pixel wider and eight taller than the client area, so its right and bottom edges are
        // cut off at the design size.
        QCOMPARE(g.of(w.look().aligner)->geometry(), QRect(0, 0, 633, 441));
        QCOMPARE(g.of(w.look().die_1)->geometry(), QRect(8, 328, 41, 41));
        QCOMPARE(g.of(w.look().t_19)->geometry(), QRect(409, 369, 192, 19));
        QCOMPARE(g.of(w.look().Label8)->geometry(), QRect(0, 400, 738, 33));
        // Runs past the right edge of the 632 pixel client area; the widget keeps the control's
        // full width all the same.
        QCOMPARE(g.of(w.look().Image1)->geometry(), QRect(400, 32, 210, 364));
        // This control has no widget at all, so the lookup gives null.
        QVERIFY(!g.of(w.look().mmc1));
    }

    // Where controls overlap, the one listed first is on top.
    void widgetsStackFrontToBack()
    {
        ShownGame g;
        ary& w = g.game.window;
        QWidget* aligner = g.of(w.look().aligner);
        const QPoint onTray(100, 100);
        // childAt names the topmost visible child at a point and skips hidden ones, so hiding
        // Picture2 uncovers the next in the stack.
        QCOMPARE(aligner->childAt(onTray), g.of(w.look().Picture2));
        w.setUp().control(w.look().Picture2).setVisible(false);
        QCOMPARE(aligner->childAt(onTray), g.of(w.look().Picture3));
        const QPoint onCell = g.of(w.look().t_3)->geometry().center();
        // Image1 lies over the cells, which is why presses on a row arrive there and not at the
        // cell's label.
        QCOMPARE(aligner->childAt(onCell), g.of(w.look().Image1));
        const QPoint overlap(g.of(w.look().t_14)->x() + 5, g.of(w.look().t_15)->y());
        QCOMPARE(aligner->childAt(overlap), g.of(w.look().Image1));
        QWidget* t14 = g.of(w.look().t_14);
        // With Image1 above both cells, childAt cannot tell which of the two is in front. Their
        // order among the parent's children does: Qt draws later siblings over earlier ones, so
        // t_14 must come after t_15.
        QVERIFY(t14->parentWidget()->children().indexOf(t14) > t14->parentWidget()->children().indexOf(g.of(w.look().t_15)));
        const QPoint onStatus = g.of(w.look().player_stp)->geometry().center();
        QCOMPARE(aligner->childAt(onStatus), g.of(w.look().player_stp));
        QWidget* board = g.of(w.look().Picture3);
        // The die's geometry is relative to the board, its parent, so the point can be passed to
        // the board's childAt unchanged.
        QCOMPARE(board->childAt(g.of(w.look().die_1)->geometry().center()), g.of(w.look().die_1));
    }

    void labelsMirrorTheirControls()
    {
        ShownGame g;
        Label& die = g.game.window.setUp().control(g.game.window.look().die_1);
        QWidget* view = g.of(die);
        QCOMPARE(centreColour(view), QColor(Qt::white));
        const QImage before = view->grab().toImage();
        die.setCaption(QStringLiteral("6"));
        // No call comes between the change and the grab: the control has to reach its widget by
        // itself.
        QVERIFY(view->grab().toImage() != before);
        die.setBackColor(colors::red);
        QCOMPARE(centreColour(view), QColor(Qt::red));
        die.setVisible(false);
        QVERIFY(view->isHidden());
        die.setVisible(true);
        die.move(1200, 3000);
        // 1200 / 15 = 80 and 3000 / 15 = 200.
        QCOMPARE(view->pos(), QPoint(80, 200));
    }

    void disabledLabelsTakeNoClicks()
    {
        ShownGame g;
        QTest::mouseClick(g.of(g.game.window.look().die_1), Qt::LeftButton);
        // The die starts out disabled, and the same click is made twice. The sound is asked for
        // only after newGame, which shows that the first click was dropped for that reason and did
        // not miss.
        QVERIFY(!g.game.requested(QStringLiteral("sound sfx\\QR001.wav")));
        g.game.newGame();
        QTest::mouseClick(g.of(g.game.window.look().die_1), Qt::LeftButton);
        QVERIFY(g.game.requested(QStringLiteral("sound sfx\\QR001.wav")));
    }

    void aPressOnTheCardReachesItsHandlerInTwips()
    {
        ShownGame g;
        Game& game = g.game;
        game.newGame();
        game.throwDice({3, 3, 3, 6, 6});
        game.hold({1, 2, 3, 4, 5});
        // All five dice are held, so this throw needs no faces and the hand stays 3 3 3 6 6, a
        // Full House.
        game.throwDice({});
        QVERIFY(game.window.look().Image1.enabled());
        struct Press {
            int button, shift;
            double x, y;
        };
        std::vector<Press> presses;
        // Copied before the handler is replaced. The new one records the press and passes it on,
        // so the commit checked below still happens.
        const auto handler = game.window.look().Image1.onMouseDown;
        game.window.setUp().control(game.window.look().Image1).onMouseDown = [&](int b, int s, double x, double y) {
            presses.push_back({b, s, x, y});
            handler(b, s, x, y);
        };
        // Inside the band of Full House, row 10.
        const int y = twipsToPixels(game.window.look().t_10.top() + 120 - game.window.look().Image1.top());
        QTest::mouseClick(g.of(game.window.look().Image1), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, y));
        QCOMPARE(presses.size(), size_t(1));
        // The left button arrives as 1, and the Shift key alone as a shift value of 1.
        QCOMPARE(presses[0].button, 1);
        QCOMPARE(presses[0].shift, 1);
        // 10 pixels times 15. The y below is also taken from the whole pixel, since the rounding
        // to pixels has already lost any fraction of the twips.
        QCOMPARE(presses[0].x, 150.0);
        QCOMPARE(presses[0].y, y * 15.0);
        QCOMPARE(game.window.look().t_10.backColor(), colors::committedGreen);
        QCOMPARE(game.window.look().t_10.caption(), QStringLiteral("25"));

        // The commit disabled the card: another press does nothing.
        QTest::mouseClick(g.of(game.window.look().Image1), Qt::LeftButton, {}, QPoint(10, y));
        QCOMPARE(presses.size(), size_t(1));
    }

    void aDisabledCardLooksLikeAnEnabledOne()
    {
        ShownGame g;
        Picture& card = g.game.window.setUp().control(g.game.window.look().Image1);
        // Before the first game the card takes no presses. Widgets are commonly greyed when
        // disabled, so the two grabs must match pixel for pixel.
        QVERIFY(!card.enabled());
        const QImage disabled = g.of(card)->grab().toImage();
        card.setEnabled(true);
        QCOMPARE(g.of(card)->grab().toImage(), disabled);
    }

    // Windows set their design as they load, after their views were built.
    void secondaryWindowsShowTheDesignTheyLoad()
    {
        ShownGame g;
        ary& w = g.game.window;
        // Both views are built while their forms are still closed, so the title checked below has
        // to arrive later, when the form loads.
        FormView setup(w.setup, WindowStyle::sizable, g.kit);
        FormView about(w.about, WindowStyle::fixedDialog, g.kit);
        input_gate::choose(w.newgamex);
        QVERIFY(setup.isVisible());
        QCOMPARE(static_cast<QGroupBox*>(setup.view(w.setup.Frame1))->title(), QStringLiteral("[ Player Setup ]"));
        w.setup.Command1_Click();
        QVERIFY(setup.isHidden());

        input_gate::choose(w.aboutx);
        QVERIFY(about.isVisible());
        // While this dialog is open the main window takes no input, and closing it must give the
        // input back.
        QVERIFY(!g.view.isEnabled());
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(about.isHidden());
        QVERIFY(g.view.isEnabled());
    }

    // A window built on demand: nothing until it is needed, then a view that
    // shows and hides as its form says.
    void windowsBuiltOnDemandFollowTheirForm()
    {
        ShownGame g;
        ary& w = g.game.window;
        // Set by the builder below, so it stays null until a view is made and would change if a
        // second one were. The pointer only observes: the view itself is handed to the
        // ViewOnDemand.
        ScoreSheetView* built = nullptr;
        ViewOnDemand sheet(w.sheet, [&built, &w] {
            auto view = std::make_unique<ScoreSheetView>(w.sheet);
            built = view.get();
            return view;
        });
        g.game.newGame();
        // Starting a game is not enough to build the window; only showing its form does.
        QVERIFY(!built);
        w.sheet.show();
        QVERIFY(built);
        QVERIFY(built->isVisible());
        QCOMPARE(built->windowTitle(), w.sheet.caption());
        w.sheet.closeBox();
        QVERIFY(built->isHidden());
        ScoreSheetView* const first = built;
        w.sheet.show();
        // The second showing reuses the first view.
        QCOMPARE(built, first);
        QVERIFY(built->isVisible());
    }

    void graphicalButtonFaceIsItsBackColourExactly_data()
    {
        QTest::addColumn<QColor>("back");
        QTest::newRow("pink") << toQColor(colors::pink);
        QTest::newRow("white") << toQColor(colors::white);
    }
    void graphicalButtonFaceIsItsBackColourExactly()
    {
        QFETCH(QColor, back);
        ShownGame g;
        Button& roller = g.game.window.setUp().control(g.game.window.look().roller);
        roller.setEnabled(true);
        // Takes the colour apart and packs it again for the control, so the pixels can be compared
        // with the very QColor of the row.
        roller.setBackColor(RGB(back.red(), back.green(), back.blue()));
        const QImage shown = g.of(roller)->grab().toImage();
        // Inside the bevel, clear of the caption in the middle.
        for (const QPoint at : {QPoint(3, 3), QPoint(shown.width() - 4, 3), QPoint(3, shown.height() - 4),
                                QPoint(shown.width() - 4, shown.height() - 4)})
            QCOMPARE(shown.pixelColor(at), back);
        // A raised edge is light at the upper left and dark at the lower right.
        QCOMPARE(shown.pixelColor(0, 0).rgb(), classic::highlight.rgb());
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1).rgb(), classic::darkShadow.rgb());
    }

    void selectedOptionIsSunkenAndFrameCaptionSitsOnItsLine()
    {
        ShownGame g;
        ary& w = g.game.window;
        FormView setup(w.setup, WindowStyle::sizable, g.kit);
        input_gate::choose(w.newgamex);
        // The dialog opens with Option4 chosen and Option1 not, which provides one sunken and one
        // raised button without a click.
        QVERIFY(w.setup.Option4.value() && !w.setup.Option1.value());
        const QImage selected = setup.view(w.setup.Option4)->grab().toImage();
        const QImage unselected = setup.view(w.setup.Option1)->grab().toImage();
        // Sunken swaps the edge colours: dark at the upper left and light at the lower right, the
        // reverse of the unselected button.
        QCOMPARE(selected.pixelColor(0, 0).rgb(), classic::darkShadow.rgb());
        QCOMPARE(unselected.pixelColor(0, 0).rgb(), classic::highlight.rgb());
        const QPoint lowerRight(selected.width() - 1, selected.height() - 1);
        QCOMPARE(selected.pixelColor(lowerRight).rgb(), classic::highlight.rgb());
        QCOMPARE(unselected.pixelColor(lowerRight).rgb(), classic::darkShadow.rgb());

        QWidget* frame = setup.view(w.setup.Frame1);
        const QImage drawn = frame->grab().toImage();
        // The frame's line runs at half the caption's height; a font 16 pixels high would put it
        // on row 8.
        const int line = QFontMetrics(frame->font()).height() / 2;
        QCOMPARE(drawn.pixelColor(2, line).rgb(), classic::shadow.rgb());
        QCOMPARE(drawn.pixelColor(drawn.width() - 10, line).rgb(), classic::shadow.rgb());
        // The caption begins a few pixels in and breaks the line there.
        QCOMPARE(drawn.pixelColor(9, line).rgb(), toQColor(colors::lightGrey).rgb());
    }

    // Names of any length and alphabet go whole into the game; only what the
    // labels draw gives way, and never a leader's total.
    void longNamesFitTheirLabelsThroughAWholeGame()
    {
        // 23 characters and 57 more make 80. The run of x has no blank to wrap at, so the label
        // cannot fit it by breaking lines.
        const QString longName = QStringLiteral("Bartholomew-Maximilian ") + QString(57, u'x');
        // The emoji lies beyond 16 bits and takes two QChars, so shortening by QChar could cut it
        // in half.
        const QString emojiName = QStringLiteral("Zoë \U0001F3B2 Dice");
        QCOMPARE(longName.size(), 80);
        ShownGame g;
        ary& w = g.game.window;
        input_gate::choose(w.newgamex);
        w.setup.player_name1.typed(longName);
        w.setup.Option2.press();
        w.setup.player_name2.typed(emojiName);
        w.setup.Command2.onClick();

        // Measures the text the widget really draws, not the caption, wrapped at words in the
        // label's own font. The width exceeds the view only when a single word is too long for a
        // line.
        const auto drawnWithin = [&](const Label& label) {
            auto* view = static_cast<LabelView*>(g.of(label));
            const QRect needed = QFontMetrics(toQFont(label.font()))
                                     .boundingRect(view->rect(), Qt::TextWordWrap, view->shownText());
            return needed.width() <= view->width();
        };
        // These 13 rows fill a card: the game is over once both seats have played them, so 7 to 9
        // take no hand.
        const int rows[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
        for (int row : rows) {
            for (int seat = 1; seat <= Module1::seats; ++seat) {
                g.game.playHand(seat == 1 ? QList<int>{6, 6, 6, 5, 5} : QList<int>{1, 1, 2, 2, 3}, row);
                for (const Label* label : {&w.look().leader, &w.look().player_name, &w.look().player_nameA, &w.look().player_det})
                    QVERIFY2(drawnWithin(*label), qPrintable(label->caption()));
                const QString leader = static_cast<LabelView*>(g.of(w.look().leader))->shownText();
                if (w.look().leader.caption().endsWith(u')')) {
                    // Taken from the last bracket, so one inside a name would do no harm: "Player
                    // 1 (30)" gives "30)", and the drawn text must end in "(30)". A draw has no
                    // bracket and is skipped.
                    const QString total = w.look().leader.caption().section(u'(', -1);
                    QVERIFY2(leader.endsWith(u'(' + total), qPrintable(leader));
                }
                // One second until the turn passes, then three for the announcement, so the next
                // seat can throw.
                g.game.advance(1000);
                g.game.advance(3000);
            }
        }
        QVERIFY(w.look().state.game_over);
        // The names in the state stay whole, however much the labels had to shorten them.
        QCOMPARE(w.look().state.player_names[1], longName);
        QCOMPARE(w.look().state.player_names[2], emojiName);
        QVERIFY2(w.look().leader.caption().startsWith(longName), qPrintable(w.look().leader.caption()));
    }

    void resizingKeepsThePanelCentred_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("panel");
        QTest::newRow("design size") << QSize(632, 433) << QPoint(0, 0);
        // Half of the extra size goes to each side: (732 - 632) / 2 = 50 and (533 - 433) / 2 = 50.
        QTest::newRow("larger") << QSize(732, 533) << QPoint(50, 50);
        // In a smaller window the same sum turns negative, -100 / 2 = -50 and -50 / 2 = -25, so
        // the panel is cut equally on both sides.
        QTest::newRow("smaller") << QSize(532, 383) << QPoint(-50, -25);
    }
    void resizingKeepsThePanelCentred()
    {
        QFETCH(QSize, client);
        QFETCH(QPoint, panel);
        ShownGame g;
        // What the window needs beyond its central widget, such as the menu bar. Adding it makes
        // the client area, not the whole window, reach the wanted size.
        const QSize frame = g.view.size() - g.view.centralWidget()->size();
        g.view.resize(client + frame);
        // Waits for the new size, as the layout may follow the resize only after events have been
        // handled.
        QTRY_COMPARE(g.view.centralWidget()->size(), client);
        const Picture& aligner = g.game.window.look().aligner;
        // The control has to move as well as the widget, or the game and the screen would disagree
        // about the panel's place.
        QCOMPARE(QPoint(twipsToPixels(aligner.left()), twipsToPixels(aligner.top())), panel);
        QCOMPARE(g.of(aligner)->pos(), panel);
        QCOMPARE(g.of(aligner)->size(), QSize(633, 441));
    }

    // The window's keys reach the game from whichever widget has the focus,
    // and a focused THROW DICE under the panel takes no Space of its own.
    void keysGoToTheGameFromTheFocusedWidget()
    {
        ShownGame g;
        ary& w = g.game.window;
        g.game.newGame(false, false);
        QWidget* roller = g.of(w.look().roller);
        roller->setFocus();
        w.setUp().control(w.look().Picture2).setVisible(true);
        QTest::keyClick(roller, Qt::Key_Space);
        // Space was sent straight to the focused button, so only the panel's being visible can
        // have stopped the throw.
        QCOMPARE(w.look().state.throw_count, short(0));
        w.setUp().control(w.look().Picture2).setVisible(false);
        QTest::keyClick(roller, Qt::Key_Space);
        QCOMPARE(w.look().state.throw_count, short(1));
        // The count rises as the roll starts, so the roll has to end before a die can be held.
        g.game.advance(turn_timing::rollMs);
        QTest::keyClick(g.of(w.look().die_2), Qt::Key_2);
        QCOMPARE(w.look().die_2.backColor(), colors::red);
        // With Ctrl the key is not the game's 2, and the die stays held as it was.
        QTest::keyClick(&g.view, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(w.look().die_2.backColor(), colors::red);
    }

    // The card's frame is drawn over the cells but lets presses through.
    void rowFrameLetsPressesThrough()
    {
        ShownGame g;
        ary& w = g.game.window;
        g.game.newGame(false, false);
        // The same faces twice, after which the game frames a row; framedRow tells which one.
        g.game.throwDice({1, 2, 3, 4, 6});
        g.game.throwDice({1, 2, 3, 4, 6});
        QVERIFY(w.look().rowFrame.visible());
        QWidget* frame = g.of(w.look().rowFrame);
        QCOMPARE(frame->geometry(), g.of(w.look().t(w.look().framedRow))->geometry());
        const QPoint centre = frame->geometry().center();
        // childAt passes over widgets that let the mouse through, so it finds what lies beneath
        // the frame even while the frame is visible.
        QWidget* under = g.of(w.look().aligner)->childAt(centre);
        QVERIFY(under != frame);
        w.setUp().control(w.look().rowFrame).setVisible(false);
        // Hiding the frame must change nothing about which widget a press would reach.
        QCOMPARE(g.of(w.look().aligner)->childAt(centre), under);
    }
};

// Widgets, focus and grabbed images need a full QApplication, which this macro creates.
QTEST_MAIN(TestViews)
#include "test_views.moc"
