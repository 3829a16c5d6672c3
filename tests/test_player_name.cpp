// A name typed or pasted into the setup is one line of plain text when
// Continue takes it.

#include "rules/player_name.h"

#include <QtTest>

// Passes typed names through player_name::cleaned and compares the whole result. The rows fix its
// rules: line breaks, tabs and control characters become spaces, a break merges with the spaces
// around it into one, the ends are trimmed, and a name left empty becomes "Player" and the seat
// number.
class TestPlayerName : public QObject {
    Q_OBJECT

private slots:
    void isOneLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("name");
        QTest::newRow("as typed") << "Ann Lee" << 1 << "Ann Lee";
        QTest::newRow("a pasted line break") << "Line1\nLine2" << 1 << "Line1 Line2";
        QTest::newRow("a Windows line break") << "Line1\r\nLine2" << 1 << "Line1 Line2";
        QTest::newRow("spaces around a break") << "Ann \n Lee" << 1 << "Ann Lee";
        QTest::newRow("a tab") << "Ann\tLee" << 1 << "Ann Lee";
        // Only the escape character is replaced; the printable [31m after it stays. The literal is
        // split because a hex escape takes in all hex digits that follow, so B would otherwise be
        // read as part of \x01.
        QTest::newRow("control characters") << QStringLiteral("A\x01" "B\x07" "C\x1b[31mD\x7f" "E") << 1
                                             << "A B C [31mD E";
        QTest::newRow("C1 controls and separators") << QStringLiteral("A\u0085B\u2028C\u2029D\u009b") << 2
                                                    << "A B C D";
        // Plain spaces alone are not collapsed, unlike those around a line break.
        QTest::newRow("spaces kept inside") << "Ann  Lee" << 1 << "Ann  Lee";
        QTest::newRow("ends trimmed") << "  \tAnn\n " << 1 << "Ann";
        QTest::newRow("right to left") << QStringLiteral("\u05d3\u05e0\u05d4 \u05dc\u05d5\u05d9") << 2
                                       << QStringLiteral("\u05d3\u05e0\u05d4 \u05dc\u05d5\u05d9");
        QTest::newRow("markup stays text") << "<b>Ann</b> &amp;" << 1 << "<b>Ann</b> &amp;";
        QTest::newRow("an emoji") << QStringLiteral("Ann \U0001F3B2") << 1 << QStringLiteral("Ann \U0001F3B2");
        QTest::newRow("empty, seat 1") << "" << 1 << "Player 1";
        QTest::newRow("only breaks, seat 2") << "\n\t \r\n" << 2 << "Player 2";
        // No length limit applies: all 1000 characters come back.
        QTest::newRow("long") << QString(1000, u'x') << 1 << QString(1000, u'x');
    }

    void isOneLine()
    {
        QFETCH(QString, typed);
        QFETCH(int, seat);
        QFETCH(QString, name);
        QCOMPARE(player_name::cleaned(typed, seat), name);
    }
};

QTEST_MAIN(TestPlayerName)
#include "test_player_name.moc"
