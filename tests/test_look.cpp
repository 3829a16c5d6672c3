// Every window drawn at the screen's pixel ratio (run at 1 and at 2): no
// caption is cut by its control's edge, and the dice are drawn as sharp as
// the screen shows them.

#include "game.h"

#include "app/game_views.h"
#include "media/movie_view.h"
#include "platform/views/form_view.h"
#include "platform/views/frame_view.h"
#include "platform/views/label_view.h"
#include "platform/views/main_window_view.h"
#include "platform/views/qt_style.h"
#include "support/sharpness.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString binDir = QStringLiteral(QUINTROLL_BIN_DIR);
constexpr int bevel = 2; // pixels of a button's edge that hold no caption

// The game's windows over the test game, each shown, with long names in play.
struct ShownWindows {
    ShownWindows()
    {
        main.show();
        game.choose(game.window.newgamex);
        game.window.setup.player_name1.typed(QStringLiteral("Bartholomew-Maximilian ") + QString(57, u'x'));
        game.window.setup.Option2.press();
        game.window.setup.player_name2.typed(QStringLiteral("Zo\u00eb \U0001F3B2 Dice"));
    }

    Game game;
    ViewKit kit = gameViewKit(binDir);
    MainWindowView main{game.window, kit};
    FormView setup{game.window.setup, WindowStyle::sizable, kit};
    FormView about{game.window.about, WindowStyle::fixedDialog, kit};
};

QString fits(const QString& what, const QRect& needed, const QRect& room)
{
    if (needed.isEmpty() || room.contains(needed))
        return {};
    return QStringLiteral("%1 needs %2x%3 at %4,%5 in %6x%7")
        .arg(what)
        .arg(needed.width())
        .arg(needed.height())
        .arg(needed.x())
        .arg(needed.y())
        .arg(room.width())
        .arg(room.height());
}

// What of a window's captions does not fit its control, one line each.
QStringList cutCaptions(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics(w->font());
        QString fault;
        if (const auto* label = dynamic_cast<const LabelView*>(w)) {
            const QString shown = label->shownText();
            QRect needed = metrics.boundingRect(label->rect(), Qt::TextWordWrap, shown);
            // One line may let the font's empty descent hang past the edge.
            if (needed.height() < 2 * metrics.height() && !shown.isEmpty()) {
                const QRect ink = metrics.tightBoundingRect(shown);
                needed.setTop(needed.top() + metrics.ascent() + ink.top());
                needed.setBottom(needed.top() + ink.height() - 1);
            }
            fault = fits(shown, needed, label->rect());
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            const QRect face = button->rect().adjusted(bevel, bevel, -bevel, -bevel);
            fault = fits(button->text(),
                         metrics.boundingRect(face, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                              button->text()),
                         face);
        } else if (const auto* frame = dynamic_cast<const FrameView*>(w)) {
            fault = fits(frame->title(), QRect(0, 0, metrics.horizontalAdvance(frame->title()), metrics.height()),
                         frame->rect());
        } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            fault = fits(QStringLiteral("text box"), QRect(0, 0, 1, metrics.height()), box->rect());
        }
        if (!fault.isEmpty())
            cut << fault;
    }
    return cut;
}

QImage pixels(QImage image)
{
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A die on a black board, drawn from the pictures in `folder`.
QImage dieShown(const QString& folder)
{
    QWidget board;
    QPalette black = board.palette();
    black.setColor(QPalette::Window, Qt::black);
    board.setPalette(black);
    board.setAutoFillBackground(true);
    AnimatedPicture control{0, 0, 1125, 1125};
    MovieView view{control, QStringList{folder}, &board};
    control.setPictureFile(QStringLiteral("gfx\\5.gif"));
    board.resize(view.size());
    return pixels(board.grab().toImage());
}

} // namespace

class TestLook : public QObject {
    Q_OBJECT

private slots:
    // The run at twice the density must really be at it.
    void drawnAtTheRatioAsked()
    {
        const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
        QCOMPARE(qApp->devicePixelRatio(), asked.isEmpty() ? 1.0 : asked.toDouble());
    }

    void everyCaptionFitsItsControl()
    {
        ShownWindows w;
        QStringList cut = cutCaptions(w.setup);
        w.game.window.setup.Command2.onClick();
        w.game.playHand({6, 6, 6, 5, 5}, 6);
        w.game.advance(4000);
        w.game.playHand({1, 1, 2, 2, 3}, 1);
        w.game.advance(4000);
        cut << cutCaptions(w.main);
        w.game.choose(w.game.window.aboutx);
        cut << cutCaptions(w.about);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        QVERIFY(static_cast<LabelView*>(w.main.view(w.game.window.look().leader))->shownText().endsWith(u')'));
    }

    // A label's text keeps clear of the picture laid over its end.
    void leaderTotalIsNotUnderTheBanner()
    {
        ShownWindows w;
        w.game.window.setup.Command2.onClick();
        w.game.playHand({6, 6, 6, 5, 5}, 6);
        w.game.advance(4000);
        const auto* leader = static_cast<LabelView*>(w.main.view(w.game.window.look().leader));
        const QWidget* banner = w.main.view(w.game.window.look().Picture1);
        QVERIFY(banner->geometry().intersects(leader->geometry()));
        const QFontMetrics metrics(toQFont(w.game.window.look().leader.font()));
        const int textEnd = leader->x() + 2 + metrics.horizontalAdvance(leader->shownText());
        QVERIFY2(textEnd <= banner->x(), qPrintable(leader->shownText()));
        QVERIFY(leader->shownText().endsWith(QStringLiteral("(18)")));
    }

    // At ratio 2 the die is its own sharp drawing, pixel for pixel; without
    // it the plain one blown up shows, with softer edges.
    void dieIsAsSharpAsTheScreen()
    {
        const qreal ratio = qApp->devicePixelRatio();
        const QImage shown = dieShown(binDir);
        QCOMPARE(shown.size(), QSize(75, 75) * ratio);
        const QString drawn = ratio > 1 ? QStringLiteral("/gfx/5@2x.gif") : QStringLiteral("/gfx/5.gif");
        QMovie movie(binDir + drawn);
        movie.jumpToFrame(0);
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter(&expected).drawImage(0, 0, pixels(movie.currentImage()));
        QCOMPARE(shown, expected);
        if (ratio == 1)
            return;

        QTemporaryDir plainOnly;
        QVERIFY(QDir(plainOnly.path()).mkdir(QStringLiteral("gfx")));
        QVERIFY(QFile::copy(binDir + QStringLiteral("/gfx/5.gif"), plainOnly.filePath(QStringLiteral("gfx/5.gif"))));
        const QImage blownUp = dieShown(plainOnly.path());
        QCOMPARE(blownUp.size(), shown.size());
        QVERIFY(edgeEnergy(shown) > 1.5 * edgeEnergy(blownUp));
    }
};

QTEST_MAIN(TestLook)
#include "test_look.moc"
