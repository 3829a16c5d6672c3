// Every text of the game's windows fits the control that shows it, in each
// complete language, measured with the control's own font on the screen's
// pixel ratio (the suite runs at 1x and 2x): labels show their whole text,
// buttons and frames their whole caption, the card picture each row's
// caption within its cell; the Score Sheet and the hint's window their
// pages' tabs and their one-line labels. Menus widen themselves, message
// boxes and wrapping labels wrap, and tables scroll.
// A failure names the language, the control and the text to shorten.

#include "game.h"

#include "app/game_views.h"
#include "expert/expert_table.h"
#include "platform/input_gate.h"
#include "platform/views/form_view.h"
#include "platform/views/label_view.h"
#include "platform/views/main_window_view.h"
#include "rules/card.h"
#include "windows/artwork.h"
#include "windows/hint_table_view.h"
#include "windows/language.h"
#include "windows/score_sheet_view.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <algorithm>

namespace {

const QString binDir = QStringLiteral(QUINTROLL_BIN_DIR);
const QStringList complete = QStringLiteral(QUINTROLL_COMPLETE_LANGUAGES).split(u',');
// A button's text lies inside its bevel, wrapped at its words, and moves a
// pixel down and right while pressed (classic_look.cpp).
constexpr int bevelWidth = 2;
constexpr int pressedShift = 1;

// The window by its title, and the kind of control.
QString where(const QWidget& widget, const char* kind)
{
    return widget.window()->windowTitle() + QStringLiteral(", ") + QLatin1String(kind);
}

// What of the window's texts does not fit, a line each.
QStringList clipped(const QWidget& window)
{
    QStringList faults;
    // LabelView has no meta-object of its own for findChildren to tell it by.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const LabelView*>(widget);
        if (!label || !label->isVisibleTo(&window))
            continue;
        const QString& text = label->caption();
        if (label->shownText() != text)
            faults << where(*label, "label") + QStringLiteral(": \"") + text + QStringLiteral("\" shows as \"") +
                          label->shownText() + u'"';
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QRect room = button->rect().adjusted(bevelWidth, bevelWidth, -bevelWidth - pressedShift,
                                                   -bevelWidth - pressedShift);
        const QRect needs = button->fontMetrics().boundingRect(
            room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text());
        // A line may reach into the bevel by its leading, never a line more.
        const int line = button->fontMetrics().lineSpacing();
        const bool fits = needs.width() <= room.width() && needs.height() / line <= std::max(1, room.height() / line);
        if (button->isVisibleTo(&window) && !fits)
            faults << where(*button, "button") + QStringLiteral(": \"") + button->text() +
                          QStringLiteral("\" needs %1x%2 pixels, has %3x%4")
                              .arg(needs.width())
                              .arg(needs.height())
                              .arg(room.width())
                              .arg(room.height());
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        const int needs = frame->fontMetrics().horizontalAdvance(frame->title());
        if (frame->isVisibleTo(&window) && needs > frame->width())
            faults << where(*frame, "frame") + QStringLiteral(": \"") + frame->title() +
                          QStringLiteral("\" needs %1 pixels, has %2").arg(needs).arg(frame->width());
    }
    return faults;
}

// What of a Qt window's fixed room does not fit: the tabs along its pages,
// which would scroll, and each line of a label that does not wrap.
QStringList clippedInWidgets(const QWidget& window)
{
    QStringList faults;
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        const int needs = tabs->sizeHint().width();
        if (tabs->isVisibleTo(&window) && needs > tabs->parentWidget()->width())
            faults << where(*tabs, "tabs") + QStringLiteral(" need %1 pixels, have %2").arg(needs).arg(tabs->parentWidget()->width());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->wordWrap())
            continue;
        const QRect room = label->contentsRect();
        for (const QString& line : label->text().split(u'\n')) {
            const int needs = label->fontMetrics().horizontalAdvance(line);
            if (needs > room.width())
                faults << where(*label, "line") + QStringLiteral(": \"") + line +
                              QStringLiteral("\" needs %1 pixels, has %2").arg(needs).arg(room.width());
        }
    }
    return faults;
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::install({QStringLiteral("en")}, binDir); }
    void windowsShowEveryText_data();
    void windowsShowEveryText();
    void sheetAndHintShowEveryText_data() { windowsShowEveryText_data(); }
    void sheetAndHintShowEveryText();
    void cardCaptionsFitTheirCells_data() { windowsShowEveryText_data(); }
    void cardCaptionsFitTheirCells();
};

void TestFit::windowsShowEveryText_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString(); // the layout's own measure
    for (const QString& language : complete)
        QTest::newRow(qPrintable(language)) << language;
}

// The windows at each moment their texts change: setup, a turn with its
// offers and the hint, the end, About.
void TestFit::windowsShowEveryText()
{
    QFETCH(QString, language);
    QCOMPARE(language::install({language.isEmpty() ? QStringLiteral("en") : language}, binDir), language);
    Game g;
    g.window.expertTable.load(binDir + QStringLiteral("/expert_policy.bin"));
    g.window.expertTable.wait();
    const ViewKit kit = gameViewKit(binDir, language);
    MainWindowView main(g.window, kit);
    FormView setup(g.window.setup, WindowStyle::sizable, kit);
    FormView about(g.window.about, WindowStyle::fixedDialog, kit);
    main.show();
    QStringList faults;
    const auto look = [&](const QString& moment, const QWidget& window) {
        for (const QString& fault : clipped(window))
            faults << moment + QStringLiteral(": ") + fault;
    };

    g.choose(g.window.newgamex);
    look(QStringLiteral("setup"), setup);
    g.window.setup.Option1.press();
    look(QStringLiteral("setup with a computer"), setup);
    g.window.setup.Option4.press();
    g.window.setup.Option2.press();
    g.window.setup.player_name1.setText(QStringLiteral("Ann"));
    g.window.setup.player_name2.setText(QStringLiteral("Bob"));
    g.window.setup.Command2.onClick();
    look(QStringLiteral("game"), main);
    g.throwDice({2, 3, 4, 5, 5});
    input_gate::choose(g.window.hintx);
    look(QStringLiteral("hint at a hold"), main);
    g.throwDice({2, 3, 4, 5, 5});
    input_gate::choose(g.window.hintx);
    look(QStringLiteral("offers and the hint at a row"), main);
    g.pressRow(card::lowStraight);
    g.advance(3000);
    look(QStringLiteral("next turn"), main);
    input_gate::choose(g.window.aboutx);
    look(QStringLiteral("About"), about);
    QVERIFY2(faults.isEmpty(), qPrintable(language + QStringLiteral(":\n") + faults.join(u'\n')));
}

// The Score Sheet's pages with the review of a turn in, and the hint's
// window beside the game, at the size they open at.
void TestFit::sheetAndHintShowEveryText()
{
    QFETCH(QString, language);
    language::install({language.isEmpty() ? QStringLiteral("en") : language}, binDir);
    Game g;
    g.window.expertTable.load(binDir + QStringLiteral("/expert_policy.bin"));
    g.window.expertTable.wait();
    ScoreSheetView sheet(g.window.sheet);
    HintTableView hint(g.window.hintTable, nullptr);
    g.newGame();
    g.throwDice({6, 6, 6, 2, 3});
    input_gate::choose(g.window.hintx);
    g.window.hintTable.waitForChances();
    QStringList faults = clippedInWidgets(hint);
    g.hold({1, 2, 3});
    g.throwDice({1, 4});
    g.pressRow(card::threes);
    input_gate::choose(g.window.sheetx);
    for (int page = 0; page < sheet.pages().count(); ++page) {
        sheet.pages().setCurrentIndex(page);
        faults << clippedInWidgets(sheet);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(language + QStringLiteral(":\n") + faults.join(u'\n')));
}

void TestFit::cardCaptionsFitTheirCells()
{
    QFETCH(QString, language);
    language::install({language.isEmpty() ? QStringLiteral("en") : language}, binDir);
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDevicePixelRatio(qApp->devicePixelRatio());
    QStringList faults;
    for (int row = 1; row <= Module1::rows; ++row) {
        const artwork::CaptionBox box = artwork::captionBox(row);
        const qreal needs = QFontMetricsF(box.font, &screen).horizontalAdvance(card::caption(row));
        if (needs > box.area.width())
            faults << QStringLiteral("card row %1 \"%2\" (\"%3\") needs %4 pixels, has %5")
                          .arg(row)
                          .arg(card::caption(row), QString(card::captions[std::size_t(row)]))
                          .arg(needs, 0, 'f', 1)
                          .arg(box.area.width());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(language + QStringLiteral(" at %1x:\n").arg(qApp->devicePixelRatio()) +
                                          faults.join(u'\n')));
}

QTEST_MAIN(TestFit)
#include "test_fit.moc"
