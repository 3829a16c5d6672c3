// The runner's readable table: every figure stays apart from its neighbours,
// however many games gave it.

#include "table.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// Only the count under "0" varies; the other three are fixed, which is why the expected text ends
// in /12/3/0.
QJsonObject seatFigures(double mean, double sd, int wins, int noBonus)
{
    return QJsonObject{{"mean", mean},
                       {"sd", sd},
                       {"wins", wins},
                       {"bonus", QJsonObject{{"0", noBonus}, {"35", 12}, {"55", 3}, {"75", 0}}}};
}

} // namespace

class TestAutoplayTable : public QObject {
    Q_OBJECT

private slots:
    void figuresNeverTouch_data()
    {
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("sd");
        QTest::addColumn<int>("wins");
        QTest::addColumn<int>("noBonus");
        QTest::newRow("a few games") << 163.6 << 36.5 << 12 << 20;
        // This row and the next straddle the step from six digits to seven, where a column sized
        // for six would run into its neighbour.
        QTest::newRow("wins just under a million") << 163.6 << 36.5 << 999'999 << 1'999'000;
        QTest::newRow("wins of a million") << 163.6 << 36.5 << 1'000'000 << 2'000'000;
        QTest::newRow("wins of millions") << 163.6 << 36.52 << 2'440'705 << 5'000'000;
        QTest::newRow("the largest count") << 1000.0 << 1000.0 << INT_MAX << INT_MAX;
    }

    void figuresNeverTouch()
    {
        QFETCH(double, mean);
        QFETCH(double, sd);
        QFETCH(int, wins);
        QFETCH(int, noBonus);
        // Both seats get the same figures, so one expected text serves both lines.
        const QJsonObject summary{{"games", INT_MAX},
                                  {"seats", QJsonArray{seatFigures(mean, sd, wins, noBonus),
                                                       seatFigures(mean, sd, wins, noBonus)}}};
        const QStringList lines = table(summary, 7).split(QLatin1Char('\n'));
        // For the first data row this is "163.6 36.5 12 20/12/3/0".
        const QString expected = QStringLiteral("%1 %2 %3 %4/12/3/0")
                                     .arg(QString::number(mean, 'f', 1), QString::number(sd, 'f', 1))
                                     .arg(wins)
                                     .arg(noBonus);
        for (int seat = 1; seat <= 2; ++seat) {
            // The seats are on the lines at index 4 and 5. Simplifying reduces any padding to one
            // space but cannot add a missing one, so touching figures fail. If the table is too
            // short, value() gives an empty string and the comparison fails.
            QCOMPARE(lines.value(3 + seat).simplified(), QStringLiteral("%1 ").arg(seat) + expected);
        }
    }
};

QTEST_MAIN(TestAutoplayTable)
#include "test_autoplay_table.moc"
