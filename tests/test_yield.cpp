#include "platform/desktop_events.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Runs on a private X server: only real window-system input shows whether a
// yield holds clicks back.

namespace {

class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

constexpr int boundMs = 5000;

} // namespace

class TestYield : public QObject {
    Q_OBJECT

private slots:
    void aTimerDueDuringAYieldTicksInsideIt()
    {
        DesktopEvents events;
        bool ticked = false;
        QTimer::singleShot(20, [&] { ticked = true; });
        QElapsedTimer waited;
        waited.start();
        while (!ticked && waited.elapsed() < boundMs)
            events.doEvents();
        QVERIFY(ticked);
    }

    void aClickDuringAYieldArrivesAfterTheHandler()
    {
        PressCounter target;
        target.setGeometry(100, 100, 200, 150);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        const QPoint centre = target.mapToGlobal(target.rect().center());
        DesktopEvents events;

        // The handler: a click lands, then the window is resized from outside.
        // The server sends our client the click before the resize, so once
        // the resize has come through the yield, the click has arrived too.
        const int status = QProcess::execute(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(centre.x()),
             QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("windowsize"),
             QString::number(target.winId()), QStringLiteral("240"), QStringLiteral("180")});
        QCOMPARE(status, 0);
        QElapsedTimer waited;
        waited.start();
        while (target.size() != QSize(240, 180) && waited.elapsed() < boundMs)
            events.doEvents();
        QCOMPARE(target.size(), QSize(240, 180));
        QCOMPARE(target.presses, 0);

        // The handler has returned.
        QTRY_COMPARE(target.presses, 1);
    }
};

QTEST_MAIN(TestYield)
#include "test_yield.moc"
