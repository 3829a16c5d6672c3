#include "game.h"

#include "app/game_views.h"
#include "platform/desktop_dialogs.h"
#include "platform/document_viewer.h"
#include "platform/views/form_view.h"
#include "platform/views/main_window_view.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// The main window and its two dialogs over the test game, as the program
// builds them.
struct ShownWindows {
    ShownWindows() { main.show(); }

    Game game;
    ary& w = game.window;
    ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
    MainWindowView main{w, kit};
    FormView setup{w.setup, WindowStyle::sizable, kit};
    FormView about{w.about, WindowStyle::fixedDialog, kit};
};

// A desktop theme of light text on dark grounds.
QPalette darkTheme()
{
    QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

DocumentViewer* shownViewer()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = dynamic_cast<DocumentViewer*>(window); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

// Presses a key where a person's key goes: into the widget with the focus.
void press(Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, key);
}

// The control whose widget has the focus, among those given.
const Control* focusedOf(const FormView& window, std::initializer_list<const Control*> controls)
{
    for (const Control* control : controls) {
        if (window.view(*control) == QApplication::focusWidget())
            return control;
    }
    return nullptr;
}

// Opens New Game's setup window and waits until it has the keyboard.
bool openSetup(ShownWindows& s)
{
    input_gate::choose(s.w.newgamex);
    return QTest::qWaitForWindowActive(&s.setup);
}

// The title and text of the first modal box that opens while the call runs, which
// closes it at once, and the box's width.
struct SeenBox {
    QString title, text, spoken;
    int width = 0;
};
SeenBox seeModalBox(const std::function<void()>& open)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QLabel* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen = {box->windowTitle(), box->text(), QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
                box->width()};
        box->done(QMessageBox::Ok);
    });
    open();
    return seen;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // The setup window opens with Player 1's name ready to type over, and
    // Tab visits its controls top to bottom, left to right, skipping the
    // computer's name box.
    void setupOpensOnTheFirstNameAndTabsTopToBottom()
    {
        ShownWindows s;
        p_setup& p = s.w.setup;
        QVERIFY(openSetup(s));
        QCOMPARE(QApplication::focusWidget(), s.setup.view(p.player_name1));
        QCOMPARE(static_cast<QLineEdit*>(s.setup.view(p.player_name1))->selectedText(), QStringLiteral("Player 1"));

        const std::initializer_list<const Control*> all{&p.Option4, &p.Option1, &p.player_name1, &p.Option2,
                                                        &p.Option3, &p.player_name2, &p.Command1, &p.Command2};
        const std::vector<const Control*> expected{&p.Option2, &p.Option3, &p.Command1, &p.Command2,
                                                   &p.Option4, &p.Option1, &p.player_name1};
        std::vector<const Control*> visited;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            press(Qt::Key_Tab);
            visited.push_back(focusedOf(s.setup, all));
        }
        QCOMPARE(visited, expected);
    }

    // Enter continues from a name box, an option or Continue; on Cancel it
    // cancels, as Escape does anywhere.
    void setupAnswersEnterAndEscape_data()
    {
        QTest::addColumn<int>("tabs"); // from Player 1's name
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("continues");
        QTest::newRow("Enter in the name box") << 0 << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter in the name box") << 0 << int(Qt::Key_Enter) << true;
        QTest::newRow("Enter on an option") << 1 << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on Cancel") << 3 << int(Qt::Key_Return) << false;
        QTest::newRow("Enter on Continue") << 4 << int(Qt::Key_Return) << true;
        QTest::newRow("Escape in the name box") << 0 << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on Continue") << 4 << int(Qt::Key_Escape) << false;
    }
    void setupAnswersEnterAndEscape()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(bool, continues);
        ShownWindows s;
        QVERIFY(openSetup(s));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
        for (int i = 0; i < tabs; ++i)
            press(Qt::Key_Tab);

        press(Qt::Key(key));

        QVERIFY(!s.w.setup.loaded());
        QVERIFY(s.setup.isHidden());
        QVERIFY(s.w.enabled());
        QCOMPARE(bool(s.w.look().state.game_running), continues);
        if (continues)
            QCOMPARE(s.w.look().state.player_names[1], QStringLiteral("Ann"));
    }

    // The setup window is a dialog of the main window: it stays in front of
    // it, and offers no maximize box, as its controls keep their places.
    void setupIsOwnedByTheMainWindow()
    {
        ShownWindows s;
        QVERIFY(openSetup(s));
        QCOMPARE(s.setup.windowHandle()->transientParent(), s.main.windowHandle());
        QCOMPARE(s.setup.windowType(), Qt::Dialog);
        QVERIFY(!(s.setup.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(s.setup.windowModality(), Qt::WindowModal);
    }

    // About opens on OK; Enter and Escape close it; Tab reaches System Info,
    // which then takes Enter.
    void aboutAnswersEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toSysInfo");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter on System Info") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape on System Info") << int(Qt::Key_Escape) << true;
    }
    void aboutAnswersEnterAndEscape()
    {
        QFETCH(int, key);
        QFETCH(bool, toSysInfo);
        ShownWindows s;
        frmAbout& a = s.w.about;
        input_gate::choose(s.w.aboutx);
        QVERIFY(QTest::qWaitForWindowActive(&s.about));
        QCOMPARE(QApplication::focusWidget(), s.about.view(a.cmdOK));
        if (toSysInfo) {
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), s.about.view(a.cmdSysInfo));
        }

        press(Qt::Key(key));

        // With no tool to start, System Info says so and the window stays.
        const bool sysInfo = toSysInfo && key == Qt::Key_Return;
        QCOMPARE(s.game.dialogs.shown.size(), size_t(sysInfo));
        QCOMPARE(a.loaded(), sysInfo);
        QCOMPARE(s.w.enabled(), !sysInfo);
    }

    // The further shortcuts choose their commands, and the menus show the
    // first shortcut alone.
    void commonShortcutsChooseTheirCommands()
    {
        ShownWindows s;
        QVERIFY(QTest::qWaitForWindowActive(&s.main));
        QTest::keyClick(&s.main, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(s.setup.isVisible());
        s.w.setup.Command1_Click();

        QTest::keyClick(&s.main, Qt::Key_F1);
        QCOMPARE(s.game.shell.opened, QStringList{s.game.platform.programFolder + "/Read_Me.htm"});

        s.game.dialogs.answers = {false};
        QTest::keyClick(&s.main, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(s.game.dialogs.shown.size(), size_t(1));
        QCOMPARE(s.game.dialogs.shown[0].title, QStringLiteral("Exit?"));

        QStringList shown;
        for (const QAction* item : s.main.menuBar()->actions().at(0)->menu()->actions())
            shown << item->shortcut().toString();
        QCOMPARE(shown.first(), QStringLiteral("F2"));
    }

    // A window manager shows a box's title whole: the box is wide enough for
    // it, however short its lines.
    void messageBoxesFitTheirTitles()
    {
        RecordingShell shell;
        DesktopDialogs dialogs(shell);
        const QString title = QStringLiteral("End of Game!");
        const SeenBox box = seeModalBox([&] { dialogs.inform(title, QStringLiteral("End scores :\rA - 1")); });
        QCOMPARE(box.title, title);
        QVERIFY2(box.width >= 2 * QFontMetrics(QApplication::font()).horizontalAdvance(title),
                 qPrintable(QString::number(box.width)));
    }

    // A box read by a screen reader says its spoken text, where it has one,
    // and shows its own; without one it reads as it shows.
    void aBoxReadsItsSpokenText()
    {
        RecordingShell shell;
        DesktopDialogs dialogs(shell);
        const QString shown = QStringLiteral("End scores :\r-----\rA - 1\rWinner -> A");
        const QString spoken = QStringLiteral("End scores: A 1. Winner: A.");
        SeenBox box = seeModalBox([&] { dialogs.inform(QStringLiteral("End of Game!"), shown, spoken); });
        QCOMPARE(box.text, QString(shown).replace(u'\r', u'\n'));
        QCOMPARE(box.spoken, spoken);
        box = seeModalBox([&] { dialogs.inform(QString(), QStringLiteral("No link")); });
        QCOMPARE(box.spoken, QStringLiteral("No link"));
    }

    // A box of buttons of its own answers by keys alone: Enter the first,
    // Escape its cancel, a button's underlined letter with Alt; a screen
    // reader reads its text and each button's caption.
    void choiceBoxAnswersByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 2;
        QTest::newRow("Alt+K") << int(Qt::Key_K) << int(Qt::AltModifier) << 1;
        QTest::newRow("Alt+T") << int(Qt::Key_T) << int(Qt::AltModifier) << 2;
    }
    void choiceBoxAnswersByKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        RecordingShell shell;
        DesktopDialogs dialogs(shell);
        QStringList read;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                read << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        const int chosen = dialogs.choose(QStringLiteral("Coach"), QStringLiteral("Aces scores 0."),
                                          {QStringLiteral("&Show best"), QStringLiteral("&Keep mine"),
                                           QStringLiteral("&Try again")},
                                          2);
        QCOMPARE(chosen, answer);
        read.sort();
        QCOMPARE(read, QStringList({QStringLiteral("Keep mine"), QStringLiteral("Show best"),
                                    QStringLiteral("Try again")}));
    }

    // The instructions in the game's own viewer: read only, titled as the
    // document is, on the document's own light ground even on a dark theme,
    // centred on the window that asked, closed by Escape and by Ctrl+W; a
    // missing document is said so.
    void documentViewerShowsTheInstructions_data()
    {
        QTest::addColumn<QKeySequence>("close");
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void documentViewerShowsTheInstructions()
    {
        QFETCH(QKeySequence, close);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkTheme());
        ShownWindows s;
        QRect centred = s.main.frameGeometry();
        centred.moveCenter(s.main.screen()->availableGeometry().center());
        s.main.move(centred.topLeft());
        QVERIFY(QTest::qWaitForWindowActive(&s.main));
        RecordingShell shell;
        DesktopDialogs dialogs(shell);
        dialogs.showDocument(QStringLiteral(QUINTROLL_BIN_DIR "/Read_Me.htm"));
        DocumentViewer* viewer = shownViewer();
        QVERIFY(viewer);
        QTextBrowser& text = viewer->text();
        QVERIFY(text.isReadOnly());
        QVERIFY(!text.openExternalLinks());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Quintroll — Instructions"));
        QVERIFY(text.toPlainText().contains(QStringLiteral("Playing with the keyboard")));
        const QImage shown = text.viewport()->grab().toImage();
        QVERIFY(shown.pixelColor(2, shown.height() - 2).lightness() > 200);
        QApplication::setPalette(before);
        const QPoint offCentre = viewer->frameGeometry().center() - s.main.frameGeometry().center();
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));

        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keySequence(QApplication::focusWidget(), close);
        QVERIFY(!viewer->isVisible());

        const QString missing = QStringLiteral("/nonexistent/Read_Me.htm");
        const SeenBox box = seeModalBox([&] { dialogs.showDocument(missing); });
        QCOMPARE(box.text, "The document " + missing + " cannot be read.");
    }

    // The document's own links move within it; a web link goes to the
    // shell, and one it cannot open is said so.
    void documentViewerFollowsItsLinks()
    {
        RecordingShell shell;
        shell.openFails = true;
        DesktopDialogs dialogs(shell);
        dialogs.showDocument(QStringLiteral(QUINTROLL_BIN_DIR "/Read_Me.htm"));
        DocumentViewer* viewer = shownViewer();
        QVERIFY(viewer);
        emit viewer->text().anchorClicked(QUrl(QStringLiteral("#keyboard")));
        QVERIFY(shell.opened.isEmpty());
        const QString site = QStringLiteral("https://example.org/");
        const SeenBox box = seeModalBox([&] { emit viewer->text().anchorClicked(QUrl(site)); });
        QCOMPARE(shell.opened, QStringList{site});
        QCOMPARE(box.text, "This desktop could not open the address " + site + ".");
    }

    // On a dark theme the two name boxes still look alike: white, with dark
    // text, whether a person's (enabled) or the computer's (disabled).
    void nameBoxesLookAlikeOnADarkTheme()
    {
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkTheme());
        {
            ShownWindows s;
            QVERIFY(openSetup(s));
            for (const TextBox* box : {&s.w.setup.player_name1, &s.w.setup.player_name2}) {
                const QWidget* shown = s.setup.view(*box);
                const QPalette::ColorGroup group = shown->isEnabled() ? QPalette::Active : QPalette::Disabled;
                QCOMPARE(shown->palette().color(group, QPalette::Base), QColor(Qt::white));
                QVERIFY(shown->palette().color(group, QPalette::Text).lightness() <= 128);
            }
            const QImage person = s.setup.view(s.w.setup.player_name1)->grab().toImage();
            const QImage computer = s.setup.view(s.w.setup.player_name2)->grab().toImage();
            QCOMPARE(person.pixelColor(person.width() - 4, person.height() / 2), QColor(Qt::white));
            QCOMPARE(computer.pixelColor(computer.width() - 4, computer.height() / 2), QColor(Qt::white));
        }
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
