// Awkward names typed into the setup, through a whole game: each is one line
// of plain text wherever it shows, shortened at its end where it has less
// room than it needs, and read whole by a screen reader.

#include "game.h"

#include "app/game_views.h"
#include "platform/desktop_dialogs.h"
#include "platform/input_gate.h"
#include "platform/views/label_view.h"
#include "platform/views/main_window_view.h"
#include "windows/score_sheet.h"
#include "windows/score_sheet_view.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

const QString ellipsis = QStringLiteral("\u2026");
constexpr int scoringRows[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

struct ShownGame {
    ShownGame() { view.show(); }

    QString shown(const Label& label) const { return static_cast<LabelView*>(view.view(label))->shownText(); }
    // All a screen reader reads of the control.
    QString read(const Control& control) const
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view.view(control));
        QStringList texts;
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            texts << a->text(t);
        return texts.join(u'|');
    }

    Game game;
    ViewKit kit = gameViewKit(QStringLiteral("/opt/quintroll"));
    MainWindowView view{game.window, kit};
};

// What shows of a text that holds a name: the text itself, or its start up
// to an ellipsis, then its kept tail; one line either way.
bool shownFromItsStart(const QString& shown, const QString& text, const QString& tail = QString())
{
    if (shown.contains(u'\n'))
        return false;
    if (shown == text)
        return true;
    const QString head = shown.chopped(tail.size());
    return shown.endsWith(tail) && head.endsWith(ellipsis) && head.size() > ellipsis.size() + 2 &&
           text.startsWith(head.chopped(ellipsis.size()));
}

// Plays a hand for the seat at play, then waits out the turn change.
void playTurn(Game& g, const QList<int>& hand, int row)
{
    const int seat = g.window.look().state.current_player;
    g.playHand(hand, row);
    for (int waited = 0; g.window.look().state.current_player == seat && !g.window.look().state.game_over && waited < 20000;
         waited += 100)
        g.advance(100);
    if (!g.window.look().state.game_over)
        g.advance(turn_timing::announcementMs + turn_timing::handOverMs);
}

// The lines of the message box shown next, as shown, with its label's
// reading; the box is closed once read.
struct BoxSeen {
    QStringList lines;
    QString read;
    bool wrapped = true;
};

BoxSeen seeBox(const std::function<void()>& show)
{
    BoxSeen seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen = {label->text().split(u'\n'), label->accessibleName(), label->wordWrap()};
        box->accept();
    });
    show();
    return seen;
}

} // namespace

class TestNames : public QObject {
    Q_OBJECT

private slots:
    void awkwardNamesThroughAGame_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("a pasted line break") << "Line1\nLine2" << "Line1 Line2";
        QTest::newRow("a tab") << "Ann\tLee" << "Ann Lee";
        QTest::newRow("control characters") << QStringLiteral("A\x01" "B\x07" "C\x1b" "D\x7f") << "A B C D";
        const QString words = QStringLiteral("Bartholomew ").repeated(84).left(1000);
        QTest::newRow("1000 characters") << words + QStringLiteral("\n") << words.trimmed();
        QTest::newRow("right to left") << QStringLiteral("\u05d3\u05e0\u05d4 \u05dc\u05d5\u05d9")
                                       << QStringLiteral("\u05d3\u05e0\u05d4 \u05dc\u05d5\u05d9");
        QTest::newRow("markup") << "<b>Ann</b> &amp; <br>co" << "<b>Ann</b> &amp; <br>co";
    }

    void awkwardNamesThroughAGame()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        ShownGame g;
        ary& w = g.game.window;
        w.expertTable.load(QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin"));
        w.expertTable.wait();
        input_gate::choose(w.newgamex);
        w.setup.player_name1.typed(typed);
        w.setup.Option2.press();
        w.setup.player_name2.typed(QStringLiteral("Bo"));
        w.setup.Command2.onClick();
        QCOMPARE(w.look().state.player_names[1], name);
        ScoreSheetView sheet{w.sheet};
        const int designWidth = sheet.width();

        for (int row : scoringRows) {
            // Seat 1 leads from its first turn on.
            playTurn(g.game, row <= 6 ? QList<int>(5, row) : QList<int>{6, 6, 6, 5, 5}, row);
            if (w.look().state.game_over)
                break;
            w.describeForReader();
            QCOMPARE(w.look().player_det.caption(), QStringLiteral("( Bo )"));
            const QString& mark = w.look().leader.keptTailMark();
            const QString total = mark + w.look().leader.caption().section(mark, -1);
            QVERIFY2(shownFromItsStart(g.shown(w.look().leader), w.look().leader.caption(), total), qPrintable(g.shown(w.look().leader)));
            QVERIFY(g.read(w.look().leader).contains(name));
            playTurn(g.game, {1, 1, 2, 2, 3}, row);
            if (w.look().state.game_over)
                break;
            w.describeForReader();
            QCOMPARE(w.look().player_det.caption(), QStringLiteral("( ") + name + QStringLiteral(" )"));
            QVERIFY2(shownFromItsStart(g.shown(w.look().player_det), w.look().player_det.caption(), QStringLiteral(" )")),
                     qPrintable(g.shown(w.look().player_det)));
            QVERIFY(g.read(w.look().player_det).contains(name));
            for (const Label* label : {&w.look().player_name, &w.look().player_nameA})
                QVERIFY2(shownFromItsStart(g.shown(*label), name), qPrintable(g.shown(*label)));
        }
        QVERIFY(w.look().state.game_over);

        // The end of game's box, as the desktop shows the game's lines.
        const auto ended = std::find_if(g.game.dialogs.shown.begin(), g.game.dialogs.shown.end(),
                                        [](const auto& box) { return box.title == QStringLiteral("End of Game!"); });
        QVERIFY(ended != g.game.dialogs.shown.end());
        const QStringList lines = ended->text.split(u'\r');
        QVERIFY(lines.contains(name + QStringLiteral(" - ") + QString::number(w.look().state.cards[1][card::grandTotal].value)));
        RecordingShell shell;
        DesktopDialogs desktop(shell);
        const BoxSeen box = seeBox([&] { desktop.informLines(ended->title, lines, QString()); });
        QCOMPARE(box.lines.size(), lines.size());
        QVERIFY(!box.wrapped);
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(shownFromItsStart(box.lines[i], lines[i]), qPrintable(box.lines[i]));
        QCOMPARE(box.read, lines.join(u'\n'));

        // The Score Sheet keeps its size, both columns show their values,
        // and each header and line is the whole name for a screen reader.
        input_gate::choose(w.sheetx);
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QCOMPARE(sheet.width(), designWidth);
        const QTableWidget& cards = sheet.cards();
        QVERIFY(cards.columnViewportPosition(1) + cards.columnWidth(1) <= cards.viewport()->width());
        QCOMPARE(cards.horizontalHeader()->textElideMode(), Qt::ElideRight);
        QVERIFY(cards.horizontalHeaderItem(0)->text().startsWith(name));
        QVERIFY(sheet.lost().text().contains(name));
        QVERIFY(sheet.lost().minimumSizeHint().width() <= designWidth);
    }
};

QTEST_MAIN(TestNames)
#include "test_names.moc"
